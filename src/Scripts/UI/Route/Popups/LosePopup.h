#pragma once

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class IntVariable;
class LevelBoosterObserver;
class LevelObserver;

/// The older screens' level-failed popup: it opens when a lost level is not revived, reports the loss, and offers
/// the level again or the way home.
class LosePopup : public BasePopup {
public:
    Handle<Button> replayButton;
    Handle<Button> returnHomeButton;
    /// The shared records unless a builder sets others.
    IntVariable* currentLevel = nullptr;
    LevelObserver* levelObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;
    /// Kept with the popup; its transition has its own timing.
    float transitionDuration = 0.3f;
    /// The scene that home loads.
    std::string menuScene{GameConstants::MENU_SCENE};

    /// The player asks for the level again; nothing in the older screens listens.
    static inline Event<> replayLevelEvent;

    /// Reports the loss and opens the popup.
    void OnLevelLose();
    void Replay();
    void ReturnHome();

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;
};
