#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

class GameSetting;
class IntVariable;
class UIRect;
class UserResourcesObserver;
class Vector2Variable;

/// Measures the canvas and a board tile when the menu scene starts, before any level loads, and publishes them for
/// the run; loads the current level and the player's resources.
class GameVariableInitializer : public Component {
public:
    /// The scene's main canvas.
    Handle<UIRect> canvas;
    /// The shared assets it fills; the shared ones when left unset.
    Vector2Variable* canvasSize = nullptr;
    Vector2Variable* canvasSizeAfterCanvasScaler = nullptr;
    Vector2Variable* canvasScale = nullptr;
    IntVariable* currentLevel = nullptr;
    UserResourcesObserver* userResourcesObserver = nullptr;
    GameSetting* gameSetting = nullptr;
    /// One board tile, measured to give the blocks their grid.
    Template tilePrefab;

    /// The current level and the resources are loaded.
    static inline Event<> currentLevelFetchedEvent;
    /// The settings record was loaded again (only through LoadGameSetting, which nothing calls).
    static inline Event<> gameSettingLoadedEvent;

    /// Puts the canvas size cached at wake-up back into the canvas-size asset.
    void GetCachedCanvasSize();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The tile's width and the grid's pitch, from the tile template's renderer.
    void MeasureTile();
    void LoadGameSetting();

    Vec2 _cachedCanvasSize{0};
};
