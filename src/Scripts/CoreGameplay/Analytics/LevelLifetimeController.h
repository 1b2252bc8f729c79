#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Scene/Component.h"
#include "Platform/Services/AnalyticsParameters.h"

class UserResourcesObserver;

/// Follows one level from its load to its finish and reports it: "level_loaded" when it is placed, "level_started"
/// at the first touch, and at a win, a final failure, a retry or a quit a snapshot of the player's stock
/// ("Asset_Balance") followed by "level_finished" with the level's counters. It also keeps the count of paid
/// continues in the level, on which the next continue's price grows.
///
/// Nothing stops a second finish before the next load: each finishing event reports again with the counters as they
/// stand, since only a load resets them.
class LevelLifetimeController : public Component {
public:
    enum class LevelStatus : int32_t { Empty = -1, Success = 0, Fail = 1 };
    enum class LevelFinishReason : int32_t { empty = -1, win = 0, fail = 1, settings_home = 2, retry = 3 };

    /// The player's record as last loaded; the shared one when empty.
    UserResourcesObserver* userResources = nullptr;
    /// Also writes every report to the game log.
    bool debugLogs = false;

    void StartTimer();
    void StopTimer() { _canCalculateTime = false; }
    /// Whole seconds since the level was placed.
    int GetPlayTime() const { return int(_elapsedTime); }
    /// Back to the state of a level just placed; the count of paid continues stays, and the flag means nothing.
    void ResetValues(bool = false);

    LevelStatus Status() const { return _levelStatus; }
    LevelFinishReason FinishReason() const { return _levelFinishReason; }
    int ReviveRewardedCount() const { return _levelReviveRewardedCount; }

    static std::string_view Name(LevelStatus status);
    static std::string_view Name(LevelFinishReason reason);

protected:
    void OnCreate() override { ResetValues(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnLevelLoaded();
    void SendLevelStartedEvent();
    void OnSetTotalBlocks(int total) { _totalBlocks = total; }
    void OnUpdateRemainingBlocks(int remaining) { _remainingBlocks = remaining; }
    void OnFreezeUsed() { ++_freezeBoosterCount; }
    void OnHammerUsed() { ++_hammerBoosterCount; }
    void OnMagnetUsed() { ++_magnetBoosterCount; }
    void OnRocketUsed() { ++_rocketBoosterCount; }
    void OnGetMoreTimeRewarded();
    void OnLevelComplete() { OnLevelFinished(LevelStatus::Success, LevelFinishReason::win); }
    void OnLevelFailed() { OnLevelFinished(LevelStatus::Fail, LevelFinishReason::fail); }
    void OnGoToHome() { OnLevelFinished(LevelStatus::Fail, LevelFinishReason::settings_home); }
    void OnLevelRetryInGame() { OnLevelFinished(LevelStatus::Fail, LevelFinishReason::retry); }
    void OnLevelFinished(LevelStatus status, LevelFinishReason reason);

    void SendAssetBalance();
    void SendLevelFinished();
    /// One report, to both sinks; with `debugLogs` the log line comes first.
    void Send(std::string_view name, const AnalyticsParameters& parameters, std::string_view logLine);
    UserResourcesObserver& Resources() const;

    LevelStatus _levelStatus = LevelStatus::Empty;
    LevelFinishReason _levelFinishReason = LevelFinishReason::empty;
    int _currentLevel = 0;
    int _freezeBoosterCount = 0;
    int _hammerBoosterCount = 0;
    int _magnetBoosterCount = 0;
    int _rocketBoosterCount = 0;
    int _remainingLives = 0;
    int _levelPlayTime = 0;
    int _levelReviveRewardedCount = 0;
    int _totalTime = 0;
    int _remainingTime = 0;
    int _totalBlocks = 0;
    int _remainingBlocks = 0;
    float _elapsedTime = 0;
    bool _canCalculateTime = false;
};
