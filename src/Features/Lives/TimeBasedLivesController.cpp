/*
 * Works out both countdowns from a stored start and the wall clock, so nothing has to tick between
 * two questions. The start times held as members are refreshed from preferences before they are
 * used in a sum.
 */
#include "Features/Lives/TimeBasedLivesController.h"

#include "Kit/Configurations/Configs.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Database/DatabaseManager.h"
#include "Platform/Core/Log.h"

namespace {
float FreeLivesTimerDelay() { return Configs::plmConfig ? Configs::plmConfig->FreeLivesTimerDelay : 1800.f; }
double FullLives() { return Configs::GameConfigs ? Configs::GameConfigs->InitialLives : 5.0; }
}  // namespace

TimeBasedLivesController::TimeBasedLivesController(LivesTimerType type)
    : _timerType(type),
      _freeLivesStartTime(DatabaseManager::GetTime(kFreeLivesTimeKey, Time::Wall())),
      _infiniteLivesStartTime(DatabaseManager::GetTime(kInfiniteLivesTimeKey, Time::Wall())) {}

float TimeBasedLivesController::RemainingTimeFreeLives() {
    const DateTime now = Time::Wall();
    // With a delay of 1800 seconds, a start 1750 seconds ago reads 50 and one 1900 seconds ago
    // reads -100.
    _freeLivesStartTime = DatabaseManager::GetTime(kFreeLivesTimeKey, now);
    return FreeLivesTimerDelay() - float(now.SecondsSince(_freeLivesStartTime));
}

float TimeBasedLivesController::RemainingTimeInfiniteLives() {
    const DateTime now = Time::Wall();
    _infiniteLivesStartTime = DatabaseManager::GetTime(kInfiniteLivesTimeKey, now);
    const float length = DatabaseManager::GetFloat(kActiveInfiniteLivesTimerKey, 0);
    const double elapsed = now.SecondsSince(_infiniteLivesStartTime);
    // A clock set back before the start ends the period rather than lengthening it.
    if (length == 0 || elapsed < 0) return 0;
    return length - float(elapsed);
}

void TimeBasedLivesController::AddTimeToInfiniteLives(float timeToAdd) {
    // Asking this also reloads the stored start, which the last line writes back unchanged while a
    // period runs. Only the length grows then: 600 seconds with 200 gone, plus 300, is stored as
    // 900 and leaves 700.
    const bool running = IsInfinite();
    Log::Info("AddTimeToInfiniteLives {} | isInfinity {}", timeToAdd, running);
    float length = timeToAdd;
    if (running)
        length += DatabaseManager::GetFloat(kActiveInfiniteLivesTimerKey, 0);
    else
        _infiniteLivesStartTime = Time::Wall();
    DatabaseManager::SetFloat(kActiveInfiniteLivesTimerKey, length);
    DatabaseManager::SetTime(kInfiniteLivesTimeKey, _infiniteLivesStartTime);
}

void TimeBasedLivesController::OnFreeLivesTimeElapsed(int freeLivesAmount) {
    if (CurrencyManager::GetCurrency(Currency::Lives) >= FullLives()) return;
    CurrencyManager::AddCurrency(Currency::Lives, freeLivesAmount, false);
    // Reads the stored start back and does not set a new one.
    _freeLivesStartTime = DatabaseManager::GetTime(kFreeLivesTimeKey, Time::Wall());
}

void TimeBasedLivesController::StartFreeLivesCountdown() { DatabaseManager::SetTime(kFreeLivesTimeKey, Time::Wall()); }

// A countdown already stored is left alone, so losing another life does not push back the one on
// its way.
void TimeBasedLivesController::EnsureFreeLivesCountdown(int lives, double fullLives) {
    if (lives < fullLives && !DatabaseManager::HasKey(kFreeLivesTimeKey)) StartFreeLivesCountdown();
}
