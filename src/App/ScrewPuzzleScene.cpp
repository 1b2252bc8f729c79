/*
 * Builds the screw puzzle's scene in code, from cameras, pools and the box row to the rules, touch
 * input and interface, and registers that builder under the scene's name. BuildScrewPuzzleScene
 * calls the helpers in order, because later steps take pointers to what earlier ones made: the
 * main camera goes to the input and the controller, the box row to both screw managers. One shared
 * level variable ties the rule components and the controller together. Level files come through a
 * cache that serves both the controller's level source and the table of phase cameras.
 */
#include "App/ScrewPuzzleScene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "App/Scenes.h"
#include "Content/ScrewPuzzle/ScrewLevelBuilder.h"
#include "Content/ScrewPuzzle/ScrewLevelFile.h"
#include "Content/ScrewPuzzle/ScrewLook.h"
#include "Content/ScrewPuzzle/ScrewTemplates.h"
#include "Kit/Configurations/ConfigsInjector.h"
#include "Kit/Configurations/GameConstants.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "PartnerKit/Pooling/ObjectPoolingEverythingInitializer.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Cameras/GameplayCameraManager.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraManager.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraObserver.h"
#include "ScrewPuzzle/Data/ScrewsDataManager.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelUI.h"
#include "ScrewPuzzle/Parts/LevelGarbageBin.h"
#include "ScrewPuzzle/Parts/ObjectPartHolder.h"
#include "ScrewPuzzle/Parts/ScrewSelectionInput.h"
#include "ScrewPuzzle/ScrewManager.h"
#include "ScrewPuzzle/ScrewPuzzleController.h"
#include "ScrewPuzzle/ScrewPuzzleHud.h"
#include "Scripts/Common/GameSettingManager.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Loading/GameVariableInitializer.h"

namespace {

// Both cameras look along +z from the same place, so that a screw keeps its place on screen as it passes from the
// model's camera to the box camera; they draw below the top strip, which holds the level's caption.
constexpr float kCameraDistance = 30;
constexpr Vec4 kPlayViewport{0, 0, 1, 0.9f};
// Half the height the box camera shows, in world units, and the least it may be: BuildCameras
// raises it on narrow screens.
constexpr float kBoxCameraSize = 6;
// The box camera shows at least this width, so that the ports' tray fits a narrow screen.
constexpr float kBoxRowWidth = 7;
// The sun stands high to the upper left, in front of the model.
const Vec3 kSunEuler{38, 24, 0};
constexpr float kShadowStrength = 0.35f;
// The interface over everything; the box buttons' canvases lie under it.
constexpr int kHudSortOrder = 10;
// The zone below the model where falling parts dissolve: wide enough for any part thrown out.
constexpr Vec3 kHolderPosition{0, -40, 0};
constexpr Vec3 kHolderSize{400, 10, 400};
// The cameras look along +z, so a positive z sets the tray behind the ports.
constexpr Vec3 kPortTrayOffset{0, 0, 0.3f};
constexpr float kWinDelaySeconds = 1;

/// Every shipped level, read and checked once.
std::shared_ptr<const ScrewLevelFile> LevelFile(int number) {
    // Static, so levels stay in memory across scene loads and callers share one copy. A failed
    // read leaves the slot null, and the next call for that number tries the file again.
    static std::map<int, std::shared_ptr<const ScrewLevelFile>> cache;
    auto& slot = cache[number];
    if (!slot)
        if (auto level = LoadScrewLevelFile(ScrewLevelFilePath(number)))
            slot = std::make_shared<const ScrewLevelFile>(std::move(*level));
    return slot;
}

// The controller's way to a level by number. A file that does not load gives nullopt rather than
// an empty setup.
std::optional<ScrewLevelSetup> SetupOf(int number) {
    auto level = LevelFile(number);
    if (!level) return std::nullopt;
    ScrewLevelSetup setup;
    setup.model = ScrewModelTemplate(level);
    setup.screwCount = level->ScrewCount();
    // Stays 0 for a level without phases; in a level with phases all its screws count here too, so
    // 40 screws give 40 in both fields.
    setup.multiPhaseScrewCount = level->IsMultiPhase() ? level->ScrewCount() : 0;
    setup.cameraSize = level->cameraSize;
    return setup;
}

/// The phase cameras of every level in phases.
const MultiPhaseLevelDataContainer& PhaseCameras(int levels) {
    // Static because MultiPhaseLevelManager keeps a pointer to it after this call. Each call
    // clears and refills it, so loading the scene again does not pile up duplicates.
    static MultiPhaseLevelDataContainer container;
    container.Items.clear();
    for (int number = 1; number <= levels; ++number) {
        auto level = LevelFile(number);
        // Levels that do not load or have no phases get no entry, so an item's index is not its
        // level number; the item carries the number itself.
        if (!level || level->phases.empty()) continue;
        MultiPhaseLevelData item{number, {}};
        for (const LevelPhaseCamera& phase : level->phases) item.PhasesData.push_back({phase.phase, phase.cameraSize});
        container.Items.push_back(std::move(item));
    }
    return container;
}

// Both gameplay cameras are made here, which keeps their position, projection and viewport equal.
// The caller still has to set the culling mask, the one setting that decides what each of them
// draws.
Camera& MakeCamera(Scene& scene, std::string name, float size, float depth) {
    Node& node = scene.Create(std::move(name));
    node.SetPosition({0, 0, -kCameraDistance});
    auto& camera = node.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = size;
    camera.depth = depth;
    camera.viewport = kPlayViewport;
    // Clearing depth alone keeps the picture drawn so far: the model lands on the sky, and the
    // boxes land on the model without being hidden by it.
    camera.clearMode = Camera::ClearMode::Depth;
    camera.edgePass = true;
    return camera;
}

// Plain pointers to components on the scene's nodes, to be used only while that scene lives.
struct Cameras {
    Camera* main;
    Camera* boxes;
};

Cameras BuildCameras(Scene& scene) {
    // The sky behind everything, the whole screen.
    auto& sky = scene.Create("Sky").Add<Camera>();
    sky.clearMode = Camera::ClearMode::Backdrop;
    // An empty mask draws no objects, just the backdrop. Depth -1 puts it before the cameras at 0
    // and 1, which would otherwise have nothing behind them.
    sky.cullingMask = 0;
    sky.depth = -1;
    Node& sun = scene.Create("Sun");
    sun.SetEuler(kSunEuler);
    sun.Add<Light>().shadowStrength = kShadowStrength;

    Camera& main = MakeCamera(scene, "MainCamera", ScrewLevelFile::kDefaultCameraSize, 0);
    // This mask and the box camera's are exact opposites: all layers but kUI here, kUI alone
    // there. Every object is therefore drawn by one of the two and never by both.
    main.cullingMask = ~(1u << Layers::kUI);
    main.isMain = true;
    main.node().Add<GameplayCamera>().gameplayCamera = &main;
    Camera& boxes = MakeCamera(scene, "ScrewBoxCamera", kBoxCameraSize, 1);
    // An orthographic view is 2 * size * aspect wide. At aspect 0.5, size 6 would show 6 units, so
    // the size grows to 7 / (2 * 0.5) = 7; at aspect 0.6 it shows 7.2 and stays at 6.
    boxes.orthographicSize = std::max(kBoxCameraSize, kBoxRowWidth / (2 * boxes.Aspect()));
    boxes.cullingMask = 1u << Layers::kUI;
    auto& publisher = boxes.node().Add<ScrewBoxCameraManager>();
    publisher.screwBoxCamera = &boxes;
    publisher.screwBoxCameraObserver = &ScrewBoxCameraObserver::Shared();
    if (!GameplayCameraManager::Instance()) {
        auto& manager = scene.Create("GameplayCameraManager").Add<GameplayCameraManager>();
        manager.mainCamera = &main;
        manager.screwBoxCamera = &boxes;
    }
    return {&main, &boxes};
}

void BuildPools(Scene& scene) {
    // A pool that already exists is kept as it is, so its templates are not filled a second time.
    if (ObjectPoolingEverything::Instance()) return;
    Node& pools = scene.Create("ObjectPoolingEverything");
    pools.Add<ObjectPoolingEverything>();
    ScrewTemplates::FillPoolTemplates(pools.Add<ObjectPoolingEverythingInitializer>());
}

ScrewBoxManager& BuildBoxRow(Scene& scene) {
    Node& row = scene.Create("ScrewBoxManager");
    Node& ports = row.AddChild("Ports");
    Node& tray = ports.AddChild("Tray");
    tray.SetLocalPosition(kPortTrayOffset);
    tray.Add<MeshFilter>(ScrewLook::PortTrayMesh());
    auto& trayLook = tray.Add<MeshRenderer>(ScrewLook::Socket());
    trayLook.castShadows = trayLook.receiveShadows = false;
    auto& manager = row.Add<ScrewBoxManager>();
    manager.screwPortsContainer = &ports;
    manager.screwBoxesObserver = &SharedAssets::ScrewBoxes();
    for (int i = 0; i < GameConstants::DEFAULT_NUMBER_SCREW_PORT; ++i) {
        Node& port = ports.AddChild("Port " + std::to_string(i));
        ScrewTemplates::BuildScrewPortSlot(port);
        // Relies on BuildScrewPortSlot having put a ScrewBoxSlot on the port; the list keeps the
        // order in which the ports are made.
        manager.screwPorts.emplace_back(port.Get<ScrewBoxSlot>());
    }
    // Comes after the tray and the ports are in place so that it reaches them all; whatever stays
    // outside kUI is not seen by the box camera.
    row.SetLayerRecursively(Layers::kUI);
    return manager;
}

void BuildScrewPuzzleScene(Scene& scene) {
    Node& kit = scene.Create("Kit");
    kit.Add<ConfigsInjector>();
    kit.Add<DataAssetInitializer>();
    kit.Add<GameSettingManager>();
    BuildRunServices(scene);
    const Cameras cameras = BuildCameras(scene);
    BuildPools(scene);
    if (!LevelGarbageBin::Instance()) scene.Create("LevelGarbageBin").Add<LevelGarbageBin>();

    ScrewBoxManager& boxes = BuildBoxRow(scene);
    // The same variable goes to the screw manager, the data manager, the phase manager and the
    // controller, so a change of level reaches all four without copying.
    IntVariable& level = SharedAssets::ScrewCurrentLevel();
    Node& rules = scene.Create("ScrewPuzzle");
    auto& screws = rules.Add<ScrewManager>();
    screws.screwBoxManager = &boxes;
    screws.currentLevel = &level;
    screws.levelDataContainer = &SharedAssets::LevelData();
    screws.levelObserver = &SharedAssets::LevelProgress();
    screws.delayShowPopupWin = kWinDelaySeconds;
    auto& data = rules.Add<ScrewsDataManager>();
    data.screwBoxManager = &boxes;
    data.currentLevel = &level;
    auto& phases = rules.Add<MultiPhaseLevelManager>();
    phases.currentLevel = &level;
    // Counted once for both the phase table and the controller, so that they cover the same
    // levels, 1 to this number.
    const int levels = ScrewLevelCount();
    phases.multiPhaseLevelDataContainer = &PhaseCameras(levels);

    Node& input = scene.Create("TouchInput");
    auto& selection = input.Add<ScrewSelectionInput>();
    selection.mainCamera = cameras.main;
    // A mask has one bit per layer. The check covers screws and parts together, and the second
    // mask tells which hits are parts.
    selection.layerMaskCheck = (1u << ScrewTemplates::ScrewLayer()) | (1u << ScrewTemplates::PartLayer());
    selection.partLayerMask = 1u << ScrewTemplates::PartLayer();
    input.Add<SwipeGesture>();
    Node& holder = scene.Create("ObjectPartHolder");
    holder.SetPosition(kHolderPosition);
    auto& zone = holder.Add<BoxCollider>();
    zone.size = kHolderSize;
    // As a trigger the zone lets parts fall into it instead of landing on it.
    zone.isTrigger = true;
    holder.Add<ObjectPartHolder>();
    Node& levelHolder = scene.Create("Level");

    Node& canvas = scene.Create("Canvas");
    auto& canvasRect = canvas.Add<UIRect>();
    canvas.Add<Canvas>().sortOrder = kHudSortOrder;
    canvas.Add<CanvasScaler>();
    // It measures the canvas as it wakes, so it wakes after it.
    scene.Create("CanvasMeasure").Add<GameVariableInitializer>().canvas = &canvasRect;
    auto& phaseBar = canvas.Add<MultiPhaseLevelUI>();
    auto& controller = canvas.Add<ScrewPuzzleController>();
    // Passed as a function, so a level's file is read when the controller asks for it, unless the
    // phase table has already put it in the cache.
    controller.levelSource = SetupOf;
    controller.levelCount = levels;
    controller.currentLevel = &level;
    controller.levelHolder = &levelHolder;
    controller.screwManager = &screws;
    controller.screwsDataManager = &data;
    controller.gameplayCamera = cameras.main->Get<GameplayCamera>();
    // Left to the end because it takes the controller with its fields already set, and the phase
    // bar.
    BuildScrewPuzzleHud(canvas, controller, phaseBar);
}

}  // namespace

// Hands over the builder under its name; no node is created here.
void RegisterScrewPuzzleScene() { SceneManager::Register(std::string(kScrewPuzzleScene), BuildScrewPuzzleScene); }

bool IsScrewPuzzleScene(std::string_view scene) { return scene == kScrewPuzzleScene; }
