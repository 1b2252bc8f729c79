/*
 * Registers the game's scenes and views by name and builds the menu scene they meet in.
 * RegisterScenes runs once at boot, before the first load; BuildMenuScene runs later, when the
 * menu is loaded, and puts together the kit, the run-long services and the view layer.
 * BuildRunServices and BuildViewLayer are shared with the older menu scene. The backdrop handle is
 * the state that passes between scenes: BuildViewLayer sets it, and the level scene's builder
 * reads it.
 */
#include "App/Scenes.h"

#include "App/AdsTestScene.h"
#include "App/LevelScene.h"
#include "App/LoadingScene.h"
#include "App/RouteScenes.h"
#include "App/ScrewPuzzleScene.h"
#include "Content/Audio/SoundLibrary.h"
#include "Content/Levels/LevelBuilder.h"
#include "Features/CurrencyBar/CurrencyBarLayout.h"
#include "Features/DailyQuest/DailyQuestController.h"
#include "Features/DailyQuest/DailyQuestLayout.h"
#include "Features/DailyQuest/DayTimer.h"
#include "Features/DailyReward/DailyRewardController.h"
#include "Features/DailyReward/DailyRewardLayout.h"
#include "Features/Debug/DebugViewLayout.h"
#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesLayout.h"
#include "Features/Loadout/LoadoutController.h"
#include "Features/Loadout/LoadoutLayout.h"
#include "Features/Pause/PauseLayout.h"
#include "Features/Pause/RetryLayout.h"
#include "Features/Revive/LevelFailLayout.h"
#include "Features/Revive/ReviveLayout.h"
#include "Features/SeasonPass/SeasonPassController.h"
#include "Features/SeasonPass/SeasonPassLayout.h"
#include "Features/SeasonPass/SeasonPassWrapper.h"
#include "Features/Settings/SettingsLayout.h"
#include "Features/Shop/ShopLayout.h"
#include "Features/SpinWheel/SpinWheelController.h"
#include "Features/SpinWheel/SpinWheelLayout.h"
#include "Kit/Configurations/ConfigsInjector.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Connectivity/ConnectivityDialogLayout.h"
#include "Kit/Loading/BaseGameController.h"
#include "Kit/Market/MarketLayout.h"
#include "Kit/Sounds/SoundsController.h"
#include "Kit/SpecialOffer/SpecialOffer.h"
#include "Kit/UIView/UIViewController.h"
#include "Kit/UIView/UIViewRefs.h"
#include "Monetization/Ads/AdBreakLayout.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Ads/AdsManagerTemplate.h"
#include "Monetization/Consent/ConsentFormScreen.h"
#include "PartnerKit/Tween/WendrelTweenManager.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Common/FPSTargetManager.h"
#include "Scripts/Common/GameSettingManager.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/Loading/SplashController.h"
#include "Scripts/UI/GameMenu/GameMenuLayout.h"
#include "Scripts/UI/GameplayHud/GameplayHudLayout.h"
#include "Scripts/UI/KitViews/BoosterViewLayout.h"
#include "Scripts/UI/KitViews/KitViewsLayout.h"
#include "Scripts/UI/LevelComplete/LevelCompleteLayout.h"
#include "Scripts/UI/MainMenu/AdCoinMultiplierLayout.h"
#include "Scripts/UI/MainMenu/MainMenuLayout.h"
#include "Theme/Backdrop.h"

namespace {
// Above the views: the no-internet dialog and anything else that must cover a whole screen.
constexpr int kViewsSortOrder = 10;

// The menu scene's backdrop, which the level scene hides while it stands.
Handle<Node> menuBackdrop;
}  // namespace

// Menu scenes can be built more than once in a run, so each service is made only if it is not
// there yet: two are looked up by their instance, the dialog by a flag.
void BuildRunServices(Scene& scene) {
    if (!Wendrel::Util::WendrelTweenManager::Instance())
        scene.Create("WendrelTweenManager").Add<Wendrel::Util::WendrelTweenManager>();
    if (!SoundsController::Instance())
        if (Node* sounds = Catalogue::Instantiate("SoundsController")) SceneManager::Survive(*sounds);
    // Nothing resets this flag, so loading the menu a second time makes no second dialog.
    static bool dialogMade = false;
    if (!dialogMade) {
        CreateConnectivityDialog();
        dialogMade = true;
    }
}

// Gives back a controller that has not been told to show anything; the caller arranges that,
// through BaseGameController in the game's menu and OpenViewLayer in the older one.
UIViewController& BuildViewLayer(Scene& scene) {
    // Each call points the handle at the newest backdrop, so a level loaded afterwards hides the
    // one now on screen.
    menuBackdrop = &Theme::Backdrop();
    Node& canvas = scene.Create("Canvas");
    canvas.Add<UIRect>();  // now, for those that measure the canvas as they wake
    canvas.Add<Canvas>().sortOrder = kViewsSortOrder;
    canvas.Add<CanvasScaler>();
    UIRect& container = UIRect::Create(canvas, "Views");
    container.Stretch();
    Node& controller = canvas.AddChild("UIViewController");
    // The container is filled in before the controller joins the same node, so the controller
    // never exists beside an empty reference.
    controller.Add<UIViewRefs>().ViewContainer = container.node();
    return controller.Add<UIViewController>();
}

namespace {
/// "Gameplay": the kit's services first, since everything after them reads the configuration they load.
void BuildMenuScene(Scene& scene) {
    Node& kit = scene.Create("Kit");
    kit.Add<ConfigsInjector>();
    kit.Add<DataAssetInitializer>();
    kit.Add<GameSettingManager>();
    kit.Add<FPSTargetManager>();
    kit.Add<LoadoutController>();
    kit.Add<DailyRewardController>();
    kit.Add<SpinWheelController>();
    kit.Add<DailyQuestController>();
    kit.Add<DayTimer>();
    kit.Add<Casual::Market::SpecialOfferController>();
    BuildRunServices(scene);
    UIViewController& views = BuildViewLayer(scene);
    scene.Create("LivesController").Add<LivesController>();
    CreateCurrencyBar();
    // This sits on the kit's node but is added late, because it needs the canvas that
    // BuildViewLayer makes. The controller's node is a direct child of that canvas, so its
    // parent's UIRect is the canvas's own; another node put between them would break this lookup.
    auto& variables = kit.Add<GameVariableInitializer>();
    variables.canvas = views.node().Parent()->Get<UIRect>();
    variables.tilePrefab = BoardTileTemplate();
    scene.Create("BaseGameController").Add<BaseGameController>().UIViewController = views;
    // After the view controller has opened the menu, so that a new season's popup stands over it.
    Node& season = scene.Create("SeasonPass");
    season.Add<SeasonPassController>();
    season.Add<SeasonPassWrapper>();
}
}  // namespace

// Boot calls this after the modules are installed and before it loads a scene, so that any scene
// or view can be found by name from the first load on. Levels are registered here too, ahead of
// the level scene whose loader needs them.
void RegisterScenes() {
    SoundLibrary::Install();
    RegisterLevels();
    InstallConsentFormScreen();
    SceneManager::Register(std::string(kLoadingScene), BuildLoadingScene);
    RegisterAdBreakView();
    RegisterDebugView();
    RegisterReviveView();
    RegisterLevelFailView();
    RegisterPauseView();
    RegisterSettingsView();
    RegisterShopView();
    Casual::Market::RegisterMarketViews();
    RegisterRetryView();
    RegisterGameMenuView();
    RegisterLivesViews();
    RegisterSeasonPassViews();
    RegisterLoadoutViews();
    RegisterKitViews();
    RegisterBoosterView();
    RegisterGameplayHudView();
    RegisterLevelCompleteView();
    RegisterMainMenuView();
    RegisterAdCoinMultiplierView();
    RegisterDailyRewardView();
    RegisterSpinWheelView();
    RegisterDailyQuestView();
    SceneManager::Register(SplashController::kAdsTestScene, BuildAdsTestScene);
    SceneManager::Register(std::string(GameConstants::MENU_SCENE), BuildMenuScene);
    // The lambda reads the handle when the level scene is built, since at registration no menu has
    // set it. With no backdrop to hide, BuildLevelScene leaves out its cover node. `withViews`
    // keeps its default of true, so a level started without the menu brings its own HUD and
    // popups.
    SceneManager::Register(std::string(GameConstants::GAME_SCENE),
                           [](Scene& scene) { BuildLevelScene(scene, menuBackdrop.Get()); });
    RegisterRouteScenes();
    RegisterScrewPuzzleScene();
}

// Boot uses this name when no --scene is given and does not check it, so it must be one that
// RegisterScenes registers.
std::string_view FirstScene() { return kLoadingScene; }
