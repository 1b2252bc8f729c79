#include "App/LevelScene.h"

#include "Content/Boosters/BoosterModels.h"
#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelGameplay.h"
#include "Content/Levels/RocketLook.h"
#include "Content/Levels/SplitBlocks.h"
#include "Features/MetalGate/MetalGateHandler.h"
#include "Features/Pause/PendingReplay.h"
#include "Features/Rocket/BlockSplitProjectileController.h"
#include "Features/Rocket/BlockSplitShapesController.h"
#include "Kit/Configurations/ConfigsInjector.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/UIView/UIViewController.h"
#include "Kit/UIView/UIViewRefs.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/FingerInput.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Analytics/LevelLifetimeController.h"
#include "Scripts/CoreGameplay/Blocks/BlockManager.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/CoreGameplay/Input/CustomPooling.h"
#include "Scripts/CoreGameplay/Input/PinchGesture.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Rating/AppRating.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/Loading/SceneTransition.h"
#include "Theme/Palette.h"

namespace {

/// Keeps another object hidden for as long as it lives.
class HideWhileAlive : public Component {
public:
    Handle<Node> target;

protected:
    void OnCreate() override {
        if (target) target->SetActive(false);
    }
    void OnDestroy() override {
        if (target) target->SetActive(true);
    }
};

// The sun stands high to the upper left, so the blocks' shadows fall a little down and to the right.
const Vec3 kSunEuler{58, 28, 0};
constexpr float kShadowStrength = 0.5f;

Camera& BuildCamera(Scene& scene) {
    Node& sun = scene.Create("Sun");
    sun.SetEuler(kSunEuler);
    sun.Add<Light>().shadowStrength = kShadowStrength;
    Node& view = scene.Create("GameplayCamera");
    auto& camera = view.Add<Camera>();
    camera.clearMode = Camera::ClearMode::Backdrop;
    camera.edgePass = true;
    view.Add<GameplayCamera>().gameplayCamera = &camera;
    // Two fingers zoom the board's camera; the level has no zoom slider on screen.
    view.Add<PinchGesture>().cameraToZoom = &camera;
    return camera;
}

// The cover lies over the board and under the views, which hold the HUD.
constexpr int kTransitionSortOrder = 8;
constexpr int kViewsSortOrder = 10;

// Started on its own (a level designer's quick look, or a test), the level scene loads what the menu scene would
// have: the configuration, the settings and the grid's measure.
void BuildStandaloneKit(Scene& scene) {
    Node& kit = scene.Create("Kit");
    kit.Add<ConfigsInjector>();
    kit.Add<DataAssetInitializer>();
    kit.Add<GameVariableInitializer>().tilePrefab = BoardTileTemplate();
}

/// Opens the level scene's own view controller as it wakes, before the state machine asks for the HUD.
class StandaloneViews : public Component {
public:
    Handle<UIViewController> controller;

protected:
    void OnCreate() override {
        if (controller) controller->Show({});
    }
};

// Started on its own, the level scene holds the views too: the HUD with the timer, and the level's popups.
void BuildStandaloneViews(Scene& scene) {
    Node& canvas = scene.Create("Canvas");
    canvas.Add<UIRect>();
    canvas.Add<Canvas>().sortOrder = kViewsSortOrder;
    canvas.Add<CanvasScaler>();
    UIRect& container = UIRect::Create(canvas, "Views");
    container.Stretch();
    Node& node = canvas.AddChild("UIViewController");
    node.Add<UIViewRefs>().ViewContainer = container.node();
    canvas.Add<StandaloneViews>().controller = &node.Add<UIViewController>();
}

// The cover that lifts as each level is placed: over the board, under the views.
void BuildTransition(Scene& scene) {
    Node& canvas = scene.Create("TransitionCanvas");
    UIRect& rect = canvas.Add<UIRect>();
    canvas.Add<Canvas>().sortOrder = kTransitionSortOrder;
    canvas.Add<CanvasScaler>();
    UIRect& cover = UIRect::Create(canvas, "Cover");
    cover.Stretch();
    Image& dark = cover.node().Add<Image>();
    dark.color = Theme::Palette::kInk;
    auto& group = cover.node().Add<CanvasGroup>();
    cover.node().SetActive(false);
    auto& transition = canvas.Add<SceneTransition>();
    transition.canvas = &rect;
    transition.container = &cover;
    transition.blackBackground = &dark;
    transition.canvasGroup = &group;
}

}  // namespace

void BuildLevelScene(Scene& scene, Node* menuBackdrop, bool withViews) {
    if (!SceneManager::ByName(GameConstants::MENU_SCENE)) {
        BuildStandaloneKit(scene);
        if (withViews) BuildStandaloneViews(scene);
    }
    Camera& camera = BuildCamera(scene);
    if (menuBackdrop) scene.Create("BackdropCover").Add<HideWhileAlive>().target = menuBackdrop;

    Node& input = scene.Create("TouchInput");
    input.Add<FingerInput>().camera = &camera;
    Node& game = scene.Create("GameManager");
    auto& blocks = game.Add<BlockManager>();
    auto& selection = game.Add<BlockSelectionInput>();
    selection.mainCamera = &camera;
    selection.touchInputObject = &input;
    game.Add<GameStateMachine>().blockManager = &blocks;
    game.Add<MetalGateHandler>();
    // What a lost or retried level keeps until it is left: the revive count behind the price, a replay that waits.
    game.Add<LevelLifetimeController>();
    game.Add<PendingReplay>();
    game.Add<AppRating>();
    // The rocket: the shapes its splits leave, and its launcher.
    Node& rocket = scene.Create("Rocket");
    rocket.Add<BlockSplitShapesController>();
    auto& launcher = rocket.Add<BlockSplitProjectileController>();
    launcher.projectile = RocketTemplate(false);
    launcher.projectileLoadout = RocketTemplate(true);
    // The hammer and the magnet, spawned as the boosters strike.
    auto& boosters = scene.Create("BoosterPool").Add<CustomPooling>();
    boosters.hammerPrefab = BuildHammerModel;
    boosters.vacumnPrefab = BuildMagnetModel;
    BuildTransition(scene);
    // Last: its first level change starts at once and expects everyone above to be listening.
    scene.Create("LevelLoader").Add<LevelLoader>();
}

void RegisterLevels() {
    RegisterSplitBlocks();
    const int count = RegisterLevelTemplates(GameplayHooks());
    Log::Info("{} levels are ready", count);
}
