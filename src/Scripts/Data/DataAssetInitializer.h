#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

class GameSetting;
class IntVariable;
class UserResourcesObserver;
class Vector2Variable;

/// Loads the shared records when the menu scene starts: the current level, the player's resources and the game
/// settings, then tells the views that the settings are in and that the cached canvas size may be taken.
class DataAssetInitializer : public Component {
public:
    /// The settings record has been loaded.
    static inline Event<> gameSettingLoadedEvent;
    /// The cached canvas size may be copied into the canvas-size variable.
    static inline Event<> getCachedCanvasSizeEvent;

    // The shared assets it loads; the game's own unless a builder sets others.
    IntVariable* currentLevel = nullptr;
    /// Kept with the scene for the views; nothing here reads it.
    Vector2Variable* canvasSize = nullptr;
    GameSetting* gameSetting = nullptr;
    UserResourcesObserver* userResourcesObserver = nullptr;

protected:
    void OnCreate() override;
};
