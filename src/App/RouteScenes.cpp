#include "App/RouteScenes.h"

#include <string>

#include "App/LevelScene.h"
#include "App/Scenes.h"
#include "Content/Levels/LevelBuilder.h"
#include "Features/CurrencyBar/CurrencyBarLayout.h"
#include "Features/Lives/LivesController.h"
#include "Kit/Configurations/ConfigsInjector.h"
#include "Kit/Sounds/SoundsData.h"
#include "Kit/UIView/UIViewController.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "PartnerKit/Pooling/ObjectPoolingEverythingInitializer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Common/FPSTargetManager.h"
#include "Scripts/Common/GameSettingManager.h"
#include "Scripts/CoreGameplay/Booster/BoosterBarLayout.h"
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopupLayout.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/UserResourcesManager.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/UI/Route/GamePopupInitializer.h"
#include "Scripts/UI/Route/GameplayScreenLayout.h"
#include "Scripts/UI/Route/PopupFadeBackground.h"
#include "Scripts/UI/Route/Popups/LevelPopupsLayout.h"
#include "Scripts/UI/Route/RouteLevelDirector.h"
#include "Scripts/UI/Route/RouteMenuLayout.h"
#include "Scripts/UI/Route/RouteMenuParts.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"

namespace {
// The older screens lie under the kit's views, which the older menu still opens by id (settings, lives).
constexpr int kRouteSortOrder = 6;
// The older level has no kit views, and its screens stand where they would: over the level's cover and its
// tutorial caption, under a special level's panel, which holds the level until it is read.
constexpr int kRouteLevelSortOrder = 10;

/// Opens the view controller beside it when the scene starts, as the game's own menu controller does; until then the
/// controller shows no view, and the older menu opens the kit's views by id.
class OpenViewLayer : public Component {
protected:
    void OnCreate() override {
        if (auto* controller = Get<UIViewController>()) controller->Show({});
    }
};

/// The canvas of the older screens, stretched over the window.
UIRect& BuildRouteCanvas(Scene& scene, int sortOrder = kRouteSortOrder) {
    Node& canvas = scene.Create("RouteCanvas");
    UIRect& rect = canvas.Add<UIRect>();
    canvas.Add<Canvas>().sortOrder = sortOrder;
    canvas.Add<CanvasScaler>();
    return rect;
}

/// The node that holds the popups: the dimmed background first, the popups after it, all woken once at start.
Node& BuildPopupHolder(UIRect& canvas) {
    UIRect& holder = UIRect::Create(canvas.node(), "Popups");
    holder.Stretch();
    // The background's own node is the holder's first child, so that it counts the popups beside it.
    UIRect& background = UIRect::Create(holder.node(), "FadeBackground");
    background.Stretch();
    UIRect& dim = UIRect::Create(background.node(), "Dim");
    dim.Stretch(Vec4(-Theme::Metrics::kDimReach));  // past the portrait column: a wide window dims edge to edge
    Image& shade = dim.node().Add<Image>();
    shade.color = Theme::Palette::kDim;
    shade.color.a = 0;
    background.node().Add<PopupFadeBackground>().fadeBackground = &shade;
    holder.node().Add<GamePopupInitializer>();
    return holder.node();
}

/// The keyed pools of the older screens, made once and kept for the run; the initializer whose templates fill them,
/// or nullptr when they are made already.
ObjectPoolingEverythingInitializer* BuildPools(Scene& scene) {
    if (ObjectPoolingEverything::Instance()) return nullptr;
    Node& pools = scene.Create("ObjectPoolingEverything");
    pools.Add<ObjectPoolingEverything>();
    return &pools.Add<ObjectPoolingEverythingInitializer>();
}

// The older screens and bars ----------------------------------------------------------------------------------------

/// A pooled sound player: an audio source that plays the sounds table's clip of `type` when asked.
Template SoundPlayer(SoundType type) {
    return [type](Node& root) {
        auto& source = root.Add<AudioSource>();
        source.playOnAwake = false;
        const auto table = SoundsData::Load();
        if (!table) return;
        for (const SoundEffect& effect : table->m_SoundEffectArray)
            if (effect.type == type) {
                source.clip = effect.clip;
                source.SetVolume(effect.volume);
                source.SetPitch(effect.pitch);
                return;
            }
    };
}

/// The pooled sounds that the older screens play: the menu's click.
void SetScreenSounds(ObjectPoolingEverythingInitializer* pools) {
    if (pools) pools->clickSoundPrefab = SoundPlayer(SoundType::ButtonClick);
}

/// The older menu's pager, bars and lucky wheel; Play moves between the two older scenes.
void BuildMenuScreens(UIRect& canvas) {
    UIRect& screens = UIRect::Create(canvas.node(), "MenuScreens");
    screens.Stretch();
    BuildRouteMenuLayout(screens, std::string(kRouteLevelScene), std::string(kRouteMenuScene));
}

/// The older in-level screen with its top bar and the level's timer, and the win page that nothing opens.
void BuildGameplayScreens(UIRect& canvas) {
    UIRect& screens = UIRect::Create(canvas.node(), "GameplayScreens");
    screens.Stretch();
    BuildGameplayScreenLayout(screens.node());
    BuildWinScreenLayout(screens.node());
}

void BuildRouteMenuScene(Scene& scene) {
    Node& kit = scene.Create("Kit");
    kit.Add<ConfigsInjector>();
    kit.Add<DataAssetInitializer>();
    kit.Add<GameSettingManager>();
    kit.Add<FPSTargetManager>();
    // On the first node, so that it outlives the fly-in whose coins it banks when the scene goes.
    kit.Add<UserResourcesManager>();
    BuildRunServices(scene);
    UIViewController& views = BuildViewLayer(scene);
    views.node().Add<OpenViewLayer>();
    scene.Create("LivesController").Add<LivesController>();
    auto& variables = kit.Add<GameVariableInitializer>();
    variables.canvas = views.node().Parent()->Get<UIRect>();
    variables.tilePrefab = BoardTileTemplate();
    SetScreenSounds(BuildPools(scene));
    UIRect& canvas = BuildRouteCanvas(scene);
    BuildMenuScreens(canvas);
    Node& holder = BuildPopupHolder(canvas);
    BuildRouteMenuParts(scene, canvas, holder);
    BuildRouteMenuCover(canvas);
}

// The level's own parts of the older screens ------------------------------------------------------------------------

// The live booster bar along the bottom, with its tutorials over the screen: its "+" asks for the buy view, which
// the director turns into the booster popup.
constexpr float kBoosterBarHeight = 300;

void BuildRouteLevelBoosters(UIRect& canvas) {
    UIRect& place = UIRect::Create(canvas.node(), "Booster Buttons");
    place.SetAnchors({0, 0}, {1, 0});
    place.SetPivot({0.5f, 0});
    place.SetSizeDelta({0, kBoosterBarHeight});
    BoosterUI& bar = BuildBoosterBarLayout(place.node());
    UIRect& tutorials = UIRect::Create(canvas.node(), "Booster Tutorials Place");
    tutorials.Stretch();
    BuildBoosterTutorials(tutorials.node(), bar);
}

// The level popups and the booster offer; their ways home lead to the older menu. Started on its own, the scene
// brings the lives record that the replay and home popups read, which the menu scene would have loaded.
void BuildRouteLevelPopups(Scene& scene, Node& holder) {
    if (!LivesController::Instance()) scene.Create("LivesController").Add<LivesController>();
    scene.Create("RouteLevelDirector").Add<RouteLevelDirector>();
    BuildLevelPopups(holder, kRouteMenuScene);
    BuildBuyBoosterPopup(holder);
}

void BuildRouteLevelScene(Scene& scene) {
    BuildLevelScene(scene, nullptr, false);
    SetScreenSounds(BuildPools(scene));
    UIRect& canvas = BuildRouteCanvas(scene, kRouteLevelSortOrder);
    BuildGameplayScreens(canvas);
    BuildRouteLevelBoosters(canvas);
    Node& holder = BuildPopupHolder(canvas);
    BuildRouteLevelPopups(scene, holder);
    BuildRouteLevelParts(scene, holder);
}
}  // namespace

void RegisterRouteScenes() {
    SceneManager::Register(std::string(kRouteMenuScene), BuildRouteMenuScene);
    SceneManager::Register(std::string(kRouteLevelScene), BuildRouteLevelScene);
}

bool IsRouteScene(std::string_view scene) { return scene == kRouteMenuScene || scene == kRouteLevelScene; }
