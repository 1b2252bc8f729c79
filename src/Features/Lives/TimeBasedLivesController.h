#pragma once

#include <string_view>

#include "Features/Lives/LivesTimerType.h"
#include "Platform/Core/Time.h"

/// The two lives countdowns, in wall-clock time that also runs while the app is closed: the free life that comes
/// every `FreeLivesTimerDelay` seconds, and a period of infinite lives (a start and a length). Both are kept in the
/// scrambled preferences and read afresh on every question, so every timer object agrees.
class TimeBasedLivesController {
public:
    /// The start of the running free-life countdown.
    static constexpr std::string_view kFreeLivesTimeKey = "FREE_LIVES_TIME_KEY";
    /// The start of the current infinite-lives period.
    static constexpr std::string_view kInfiniteLivesTimeKey = "INFINITE_LIVES_TIME_KEY";
    /// The length of that period in seconds; 0 or missing: none.
    static constexpr std::string_view kActiveInfiniteLivesTimerKey = "ACTIVE_INFINITE_LIVES_TIMER_KEY";

    explicit TimeBasedLivesController(LivesTimerType type);

    /// The countdown this object was made for.
    LivesTimerType Type() const { return _timerType; }

    /// Seconds until the next free life; negative once it is due. Without a stored start it reads the full delay.
    float RemainingTimeFreeLives();
    /// Seconds of infinite lives left: 0 when there is no period or the clock was set back before its start,
    /// negative once it has run out.
    float RemainingTimeInfiniteLives();
    /// Infinite lives are running.
    bool IsInfinite() { return RemainingTimeInfiniteLives() > 0; }
    /// Lengthens the running period by `timeToAdd` seconds, or starts a new one of that length now.
    void AddTimeToInfiniteLives(float timeToAdd);
    /// Adds a free life to the kit store's lives while they are below the full count.
    void OnFreeLivesTimeElapsed(int freeLivesAmount);

    /// Starts the free-life countdown now.
    static void StartFreeLivesCountdown();
    /// Starts it when lives are below `fullLives` and no countdown is stored, so that such lives always refill.
    static void EnsureFreeLivesCountdown(int lives, double fullLives);

private:
    LivesTimerType _timerType;
    DateTime _freeLivesStartTime;
    DateTime _infiniteLivesStartTime;
};
