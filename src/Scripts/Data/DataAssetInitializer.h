#pragma once

#include <functional>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/FinishedTask.h"

class UserResourcesObserver;

/// Loads the shared records when the menu scene starts: the current level, the player's resources and the game
/// settings, then tells the views that the settings are in and that the cached canvas size may be taken.
class DataAssetInitializer : public Component {
public:
    /// The settings record has been loaded.
    static inline Event<> gameSettingLoadedEvent;
    /// The cached canvas size may be copied into the canvas-size variable.
    static inline Event<> getCachedCanvasSizeEvent;

    /// Loads the current-level variable from the save file.
    std::function<void()> loadCurrentLevel;
    /// Loads the game settings record; a faulted task means it did not load.
    std::function<FinishedTask<>()> loadGameSetting;
    /// The holder of the player's resources; the game's one holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;

protected:
    void OnCreate() override;
};
