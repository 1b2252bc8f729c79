/*
 * Turns the time since the stored countdown start into a number of free lives, leaving the caller
 * to add them.
 */
#include "Features/Lives/FreeLivesRefill.h"

#include <algorithm>
#include <cmath>

#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Database/DatabaseManager.h"
#include "Platform/Core/Time.h"

int FreeLivesRefill::LivesDue(int lives) {
    const DateTime now = Time::Wall();
    const double elapsed = now.SecondsSince(DatabaseManager::GetTime(TimeBasedLivesController::kFreeLivesTimeKey, now));
    const double delay = Configs::plmConfig ? Configs::plmConfig->FreeLivesTimerDelay : 1800.0;
    const double whole = std::floor(elapsed / delay);
    // After 4000 seconds with a delay of 1800, floor(2.22) earns 2 lives; a negative or non-finite
    // quotient earns none.
    const int earned = std::isfinite(whole) && whole > 0 ? int(std::min(whole, 1e6)) : 0;
    const int cap = Configs::plmConfig ? Configs::plmConfig->MaxLives : 5;
    return std::max(0, std::min(earned, cap - lives));
}

int FreeLivesRefill::Step(int lives) {
    // Counted before the restart, which moves the start that LivesDue measures from.
    const int added = LivesDue(lives);
    TimeBasedLivesController::StartFreeLivesCountdown();
    return added;
}
