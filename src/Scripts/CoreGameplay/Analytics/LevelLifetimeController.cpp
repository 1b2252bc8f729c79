/*
 * Collects the figures of one level from game events and turns them into analytics reports. A load
 * sends its own report, clears the counters and starts the clock; booster, block and continue
 * events then only change fields. Each finishing event ends in OnLevelFinished, which stops the
 * clock, reads the lives and the level timer, and sends the stock report followed by the finish
 * report. Both sending steps read the fields filled just before, so they must come last. Reports
 * take the level number from UserData at the moment they are sent.
 */
#include "Scripts/CoreGameplay/Analytics/LevelLifetimeController.h"

#include <fmt/format.h>

#include <algorithm>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Monetization/Analytics/RevenueEventsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Time.h"
#include "Platform/Services/AnalyticsServices.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {

// Looks the difficulty up anew at each call, so a report shows that of the level current when it
// is sent.
std::string_view DifficultyName() { return EnumName(CommonUtil::GetLevelDifficulty(UserData::CurrentLevel())); }

/// The level timer answers these while a level stands; a finish heard without one reports no time.
int AskLevelTime(Event<int()>& query, int (*raise)()) { return query.Count() > 0 ? raise() : 0; }

// The finish log leaves "reason" out of its text, while the parameters that are sent keep it.
std::string LogValues(const AnalyticsParameters& parameters, bool skipReason) {
    std::string text;
    // Starts at 1 because both callers put "level" first and write it into their own heading;
    // another parameter placed first would vanish from the log.
    for (size_t i = 1; i < parameters.size(); ++i) {
        const auto& [name, value] = parameters[i];
        if (skipReason && name == "reason") continue;
        text += " \n" + name + " ";
        // A value may be an integer, a decimal or a string, so the visit hands fmt whichever type
        // it holds.
        std::visit([&](const auto& v) { text += fmt::format("{}", v); }, value);
    }
    return text;
}

// Widened to the 64-bit integer that the parameter lists are given.
int64_t Level() { return UserData::CurrentLevel(); }

}  // namespace

// These strings go out as "level_Status", so changing one splits the reported data into two names.
// The return after the switch also covers a number outside the enum.
std::string_view LevelLifetimeController::Name(LevelStatus status) {
    switch (status) {
        case LevelStatus::Success: return "Success";
        case LevelStatus::Fail: return "Fail";
        case LevelStatus::Empty: break;
    }
    return "Empty";
}

// Goes out as "reason", spelled like the enumerators; a new reason needs its own case or it is
// reported as "empty".
std::string_view LevelLifetimeController::Name(LevelFinishReason reason) {
    switch (reason) {
        case LevelFinishReason::win: return "win";
        case LevelFinishReason::fail: return "fail";
        case LevelFinishReason::settings_home: return "settings_home";
        case LevelFinishReason::retry: return "retry";
        case LevelFinishReason::empty: break;
    }
    return "empty";
}

// Must match OnDisable line for line: an event added here and not removed there would still call
// this object after it is disabled.
void LevelLifetimeController::OnEnable() {
    EventManager::OnLevelLoaded += {this, &LevelLifetimeController::OnLevelLoaded};
    EventManager::OnLevelStart += {this, &LevelLifetimeController::SendLevelStartedEvent};
    EventManager::OnSetLevelTotalBlocks += {this, &LevelLifetimeController::OnSetTotalBlocks};
    EventManager::OnUpdateRemainingBlocks += {this, &LevelLifetimeController::OnUpdateRemainingBlocks};
    EventManager::OnFreezeBoosterUsed += {this, &LevelLifetimeController::OnFreezeUsed};
    EventManager::OnHammerBoosterUsed += {this, &LevelLifetimeController::OnHammerUsed};
    EventManager::OnMagnetBoosterUsed += {this, &LevelLifetimeController::OnMagnetUsed};
    EventManager::OnRocketBoosterUsed += {this, &LevelLifetimeController::OnRocketUsed};
    EventManager::OnGetMoreTime += {this, &LevelLifetimeController::OnGetMoreTimeRewarded};
    EventManager::OnLevelComplete += {this, &LevelLifetimeController::OnLevelComplete};
    // Failure is taken from the cancelled revive, so an attempt that goes on after a continue is
    // not reported as failed.
    EventManager::OnLevelReviveCancel += {this, &LevelLifetimeController::OnLevelFailed};
    EventManager::OnLevelQuit += {this, &LevelLifetimeController::OnGoToHome};
    EventManager::OnLevelRetryInGame += {this, &LevelLifetimeController::OnLevelRetryInGame};
}

// The counters stay as they are, and enabling again does not clear them either, so a level can
// carry on with the numbers reached so far.
void LevelLifetimeController::OnDisable() {
    EventManager::OnLevelLoaded -= {this, &LevelLifetimeController::OnLevelLoaded};
    EventManager::OnLevelStart -= {this, &LevelLifetimeController::SendLevelStartedEvent};
    EventManager::OnSetLevelTotalBlocks -= {this, &LevelLifetimeController::OnSetTotalBlocks};
    EventManager::OnUpdateRemainingBlocks -= {this, &LevelLifetimeController::OnUpdateRemainingBlocks};
    EventManager::OnFreezeBoosterUsed -= {this, &LevelLifetimeController::OnFreezeUsed};
    EventManager::OnHammerBoosterUsed -= {this, &LevelLifetimeController::OnHammerUsed};
    EventManager::OnMagnetBoosterUsed -= {this, &LevelLifetimeController::OnMagnetUsed};
    EventManager::OnRocketBoosterUsed -= {this, &LevelLifetimeController::OnRocketUsed};
    EventManager::OnGetMoreTime -= {this, &LevelLifetimeController::OnGetMoreTimeRewarded};
    EventManager::OnLevelComplete -= {this, &LevelLifetimeController::OnLevelComplete};
    EventManager::OnLevelReviveCancel -= {this, &LevelLifetimeController::OnLevelFailed};
    EventManager::OnLevelQuit -= {this, &LevelLifetimeController::OnGoToHome};
    EventManager::OnLevelRetryInGame -= {this, &LevelLifetimeController::OnLevelRetryInGame};
}

void LevelLifetimeController::OnUpdate() {
    // Game time, so a pause view (which never stops the clock) counts as play.
    if (_canCalculateTime) _elapsedTime += Time::Delta();
}

// Starts over from zero, unlike a paid continue, which only lets the clock run on.
void LevelLifetimeController::StartTimer() {
    _elapsedTime = 0;
    _canCalculateTime = true;
}

void LevelLifetimeController::ResetValues(bool) {
    _levelStatus = LevelStatus::Empty;
    _levelFinishReason = LevelFinishReason::empty;
    _currentLevel = 0;
    _freezeBoosterCount = _hammerBoosterCount = _magnetBoosterCount = _rocketBoosterCount = 0;
    // Block figures are cleared too, so their events must arrive after the load for the finish to
    // report them.
    _remainingLives = _levelPlayTime = _totalTime = _remainingTime = _totalBlocks = _remainingBlocks = 0;
    _elapsedTime = 0;
    _canCalculateTime = false;
}

void LevelLifetimeController::OnLevelLoaded() {
    Send("level_loaded", {{"level", Level()}}, fmt::format("APP METRICA EVENT - LEVEL LOADED: {}", Level()));
    // The reset also stops the clock, so StartTimer has to come after it.
    ResetValues();
    _currentLevel = UserData::CurrentLevel();
    StartTimer();
}

void LevelLifetimeController::SendLevelStartedEvent() {
    Send("level_started", {{"level", Level()}, {"level_difficulty", std::string(DifficultyName())}},
         fmt::format("APP METRICA EVENT - LEVEL STARTED: {}", Level()));
}

// The clock resumes from where it stood, so play time covers the whole level, continues included.
// The two counts rise together: this object's goes out as "playon_count", the persistent one can
// be read without reaching this object.
void LevelLifetimeController::OnGetMoreTimeRewarded() {
    ++_levelReviveRewardedCount;
    ++GamePersistentVariable::levelReviveCount;
    _canCalculateTime = true;
}

void LevelLifetimeController::OnLevelFinished(LevelStatus status, LevelFinishReason reason) {
    _levelStatus = status;
    _levelFinishReason = reason;
    // Time spent on the result view adds nothing to the play time.
    _canCalculateTime = false;
    _remainingLives = Resources().userResources.lives;
    // Read before the remaining time, for which it is the upper bound: with a total of 120, a
    // reading of 130 becomes 120 and -1 becomes 0. When no timer answers, both are 0.
    _totalTime = AskLevelTime(EventManager::OnGetLevelTotalTime, &EventManager::DoFireGetLevelTotalTime);
    // The timer reads -1 once it has run out: that is no time left, not less than none.
    _remainingTime =
        std::clamp(AskLevelTime(EventManager::OnGetLevelRemainingTime, &EventManager::DoFireGetLevelRemainingTime), 0,
                   std::max(_totalTime, 0));
    // The fraction is dropped, not rounded: 59.9 seconds are reported as 59.
    _levelPlayTime = int(_elapsedTime);
    SendAssetBalance();
    SendLevelFinished();
    // Cleared only after the finish report has read it; ResetValues leaves this count alone, so it
    // returns to zero here.
    _levelReviveRewardedCount = 0;
    GamePersistentVariable::levelReviveCount = 0;
}

void LevelLifetimeController::SendAssetBalance() {
    const auto& record = Resources().userResources;
    auto count = [&](size_t i) {
        // A record with fewer boosters than expected reads as zero for the rest: with two entries,
        // Magnet and Rocket report 0.
        return int64_t(i < record.boosterQuantities.size() ? record.boosterQuantities[i] : 0);
    };
    // The indexes follow the order of the record's booster list: 0 freeze, 1 hammer, 2 magnet, 3
    // rocket. Reordering that list would swap the balances without any error.
    AnalyticsParameters parameters{{"level", Level()},
                                   {"FreezeTime_balance", count(0)},
                                   {"Hammer_balance", count(1)},
                                   {"Magnet_balance", count(2)},
                                   {"Rocket_balance", count(3)},
                                   {"coin_balance", double(record.coinQuantity)},
                                   {"lives_balance", int64_t(record.lives)}};
    Send("Asset_Balance", parameters,
         "APP METRICA EVENT - ASSET BALANCE:   \nlevel " + fmt::format("{}", Level()) + LogValues(parameters, false));
}

// Reads only what OnLevelFinished and the counting handlers have stored, apart from the level and
// its difficulty, which are looked up here.
void LevelLifetimeController::SendLevelFinished() {
    AnalyticsParameters parameters{{"level", Level()},
                                   {"level_difficulty", std::string(DifficultyName())},
                                   {"level_Status", std::string(Name(_levelStatus))},
                                   {"reason", std::string(Name(_levelFinishReason))},
                                   {"remaining_life", int64_t(_remainingLives)},
                                   {"used_booster_Freeze", int64_t(_freezeBoosterCount)},
                                   {"used_booster_Hammer", int64_t(_hammerBoosterCount)},
                                   {"used_booster_Magnet", int64_t(_magnetBoosterCount)},
                                   {"used_booster_Rocket", int64_t(_rocketBoosterCount)},
                                   {"level_play_time", int64_t(_levelPlayTime)},
                                   {"playon_count", int64_t(_levelReviveRewardedCount)},
                                   {"total_time", int64_t(_totalTime)},
                                   {"remaining_time", int64_t(_remainingTime)},
                                   {"total_blocks", int64_t(_totalBlocks)},
                                   {"remaining_blocks", int64_t(_remainingBlocks)}};
    Send("level_finished", parameters,
         "APP METRICA EVENT - LEVEL FINISHED:   \nlevel " + fmt::format("{}", Level()) + LogValues(parameters, true));
}

void LevelLifetimeController::Send(std::string_view name, const AnalyticsParameters& parameters,
                                   std::string_view logLine) {
    if (debugLogs) Logger::Log(logLine);
    // Both services get the same name and parameters, so a change to either reaches the two of
    // them.
    AppMetricaService::ReportEvent(name, parameters);
    RevenueEventsManager::SendAdjustEvent(name, parameters);
}

// Chosen at each call, so an observer assigned later serves from the next report on.
UserResourcesObserver& LevelLifetimeController::Resources() const {
    return userResources ? *userResources : UserResourcesObserver::Shared();
}
