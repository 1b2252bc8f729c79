/*
 * Fills the shared variables that other code reads: canvas measures, tile measures, current level
 * and player resources. OnCreate does most of it and then announces the level; OnStart adds the
 * measures taken after the canvas scaler. The canvas size and scale go both to a data asset and to
 * GamePersistentVariable, so the two must be written together.
 */
#include "Scripts/Loading/GameVariableInitializer.h"

#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Data/Vector2Variable.h"

namespace {
// The grid is a little wider than a tile, so that blocks snapped side by side do not touch.
constexpr float kTileSpacing = 1.02f;
}  // namespace

void GameVariableInitializer::OnCreate() {
    DataAssetInitializer::getCachedCanvasSizeEvent += {this, &GameVariableInitializer::GetCachedCanvasSize};
    // Assets set beforehand are kept and the rest fall back to the shared ones. This has to come
    // before the first use below, which dereferences them unchecked.
    if (!canvasSize) canvasSize = &SharedAssets::CanvasSize();
    if (!canvasSizeAfterCanvasScaler) canvasSizeAfterCanvasScaler = &SharedAssets::CanvasSizeAfterScaler();
    if (!canvasScale) canvasScale = &SharedAssets::CanvasScale();
    if (!currentLevel) currentLevel = &SharedAssets::CurrentLevel();
    if (!userResourcesObserver) userResourcesObserver = &UserResourcesObserver::Shared();
    if (!gameSetting) gameSetting = &SharedAssets::GameSettings();
    const Vec2 size = canvas ? canvas->SizeDelta() : Vec2(0);
    canvasSize->SetValue(size);
    GamePersistentVariable::canvasSize = size;
    MeasureTile();
    currentLevel->Load();
    userResourcesObserver->Load();
    // Raised after both loads, so a listener can read the level and the resources at once.
    currentLevelFetchedEvent.Invoke();
    _cachedCanvasSize = size;
}

void GameVariableInitializer::OnStart() {
    // Without a canvas the scaled size and the scale keep their earlier values.
    if (!canvas) return;
    canvasSizeAfterCanvasScaler->SetValue(canvas->SizeDelta());
    const Vec2 scale(canvas->node().LocalScale());
    canvasScale->SetValue(scale);
    GamePersistentVariable::canvasScale = scale;
}

void GameVariableInitializer::OnDestroy() {
    DataAssetInitializer::getCachedCanvasSizeEvent -= {this, &GameVariableInitializer::GetCachedCanvasSize};
}

// Puts back the size measured in OnCreate, whatever the shared asset has been set to since.
void GameVariableInitializer::GetCachedCanvasSize() { canvasSize->SetValue(_cachedCanvasSize); }

// The tile is built aside, measured and let go: only its renderer's bounds are wanted.
void GameVariableInitializer::MeasureTile() {
    if (!tilePrefab) return;
    Node& tile = SceneManager::Instantiate(tilePrefab, &node(), "TileMeasure");
    if (const auto* renderer = tile.GetInChildren<MeshRenderer>(true)) {
        // The width along x stands for the whole tile: a width of 2 gives a distance of 2.04. With
        // no prefab or no renderer both values stay as they were.
        GamePersistentVariable::tileSize = renderer->WorldBounds().Size().x;
        GamePersistentVariable::tileDistance = GamePersistentVariable::tileSize * kTileSpacing;
    }
    Destroy(tile);
}

void GameVariableInitializer::LoadGameSetting() {
    // The event is raised only when the load reports success.
    if (gameSetting->LoadAsync()) gameSettingLoadedEvent.Invoke();
}
