#pragma once

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class GameSetting;
class IntVariable;
class LevelBoosterObserver;
class LevelObserver;

/// The older screens' question before leaving a level for home: leaving costs a life, and is reported as a loss.
/// A player without a life left is shown the lives view instead.
class ReturnHomePopup : public BasePopup {
public:
    Handle<Button> homeButton;
    /// The shared records unless a builder sets others.
    IntVariable* currentLevel = nullptr;
    GameSetting* gameSetting = nullptr;
    LevelObserver* levelObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;
    /// The scene that home loads.
    std::string menuScene{GameConstants::MENU_SCENE};

    /// A change of lives: -1 as the player leaves the level.
    static inline Event<int> changeLivesNumberEvent;
    /// Nothing raises it.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    void ReturnHome();

protected:
    void MoreActionInAwake() override;
};
