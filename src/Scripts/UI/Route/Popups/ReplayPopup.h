#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class GameSetting;
class IntVariable;
class LevelBoosterObserver;
class LevelObserver;

/// The older screens' question before playing the level again. With a life left it reports the loss and asks for
/// the level again, unless the remote switch "is_show_inter_replay_level" is on (then it only closes). Without a
/// life it marks the replay as pending and opens the lives shop, whose refill runs the replay here.
class ReplayPopup : public BasePopup {
public:
    static constexpr const char* kInterstitialSwitch = "is_show_inter_replay_level";

    Handle<Button> replayLevelButton;
    /// The shared records unless a builder sets others.
    IntVariable* currentLevel = nullptr;
    GameSetting* gameSetting = nullptr;
    LevelObserver* levelObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;

    /// The player asks for the level again; nothing in the older screens listens.
    static inline Event<> replayLevelEvent;
    /// A change of lives: -1 with each replay; nothing listens.
    static inline Event<int> changeLivesNumberEvent;
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    void Replay();
    /// Reports the loss for a replay and asks for the level again.
    void ActualReplay();

protected:
    void MoreActionInAwake() override;
    void MoreActionOnDestroy() override;
};
