#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"

class DailyRewardData;

/// The daily reward's day check: the ladder restarts on the first look of each calendar day (local time), and the
/// popup then opens by itself. One per menu scene; it holds the loaded ladder and fills the home screen's count of
/// the slots left to claim today.
///
/// The day counts only forwards: a clock set back finds no new day, so the ladder restarts at most once per date
/// it has not yet seen, and a claimed slot cannot be claimed again that way.
class DailyRewardController : public Component {
public:
    static constexpr const char* kLastLoginKey = "DailyRewardLastLogin";
    /// Seconds from the restart to the popup.
    static constexpr float kShowDelay = 0.2f;

    /// The controller of the menu scene, or nullptr when there is none.
    static DailyRewardController* Instance();
    /// The loaded ladder; null until a controller has woken.
    static inline DailyRewardData* data = nullptr;

    /// Runs the day check and answers the slots left to claim today; 0 while the feature is off or not reached, or
    /// with no controller.
    static int CheckRewards();

    /// The day check itself (see CheckRewards).
    int CheckDailyRewards();
    /// Restarts the ladder and opens the popup shortly after, from the daily reward's start level on.
    void ShowDailyReward();
    /// Restarts the ladder as a new day does.
    void NewDay() { ShowDailyReward(); }
    /// The moment the ladder last restarted; yesterday when none is stored or it cannot be read.
    static DateTime LastLogin();

    DateTime lastLogin;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
