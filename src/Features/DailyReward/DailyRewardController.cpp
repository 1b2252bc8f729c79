/*
 * Decides once per calendar day whether the daily reward ladder restarts, and counts the slots
 * left to claim. The controller registers CheckRewards as the menu's source for that count, so
 * asking for the count is also what runs the day check. A restart resets the current slot, stores
 * the date and opens the popup after a short delay.
 */
#include "Features/DailyReward/DailyRewardController.h"

#include "Features/DailyReward/DailyRewardData.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/MainMenu/MenuFeatureSources.h"

namespace {
Handle<DailyRewardController> instance;
constexpr int kFeatureOff = -1;

// Compares dates and drops the time of day: from 23:59 to 00:01 is 1 day, from 00:01 to 23:59 is
// 0.
int64_t WholeDaysBetween(DateTime later, DateTime earlier) {
    return (later.Date().ticks - earlier.Date().ticks) / DateTime::kTicksPerDay;
}
}  // namespace

DailyRewardController* DailyRewardController::Instance() { return instance.Get(); }

void DailyRewardController::OnCreate() {
    instance = this;
    data = &DataAssets::Get<DailyRewardData>(DailyRewardData::kResource);
    MenuFeatureSources::dailyRewardsToClaim = [] { return CheckRewards(); };
}

void DailyRewardController::OnDestroy() {
    // Only the registered controller clears these, so a late destroy does not wipe out a newer
    // controller's registration.
    if (instance.Get() == this) {
        instance = nullptr;
        MenuFeatureSources::dailyRewardsToClaim = nullptr;
    }
}

int DailyRewardController::CheckRewards() {
    DailyRewardController* controller = Instance();
    return controller ? controller->CheckDailyRewards() : 0;
}

DateTime DailyRewardController::LastLogin() {
    const std::string text = Preferences::GetString(kLastLoginKey);
    if (auto date = InvariantText::ToDate(text)) return *date;
    // Yesterday makes the day check see one full day, so a first start restarts the ladder.
    return Time::Wall().AddDays(-1);
}

int DailyRewardController::CheckDailyRewards() {
    const int menuStart = RemoteConfig::menuStartLevel;
    // The menu level itself is still too low: with a menu start of 5, level 5 answers 0 and level
    // 6 goes on.
    if (RemoteConfig::dailyRewardStartLevel == kFeatureOff || menuStart == kFeatureOff ||
        UserData::CurrentLevel() <= menuStart)
        return 0;
    lastLogin = LastLogin();
    if (WholeDaysBetween(Time::Wall(), lastLogin) >= 1) ShowDailyReward();
    const int slots = data ? int(data->dailyRewards.size()) : 0;
    // Counted after the day check, since a restart sets the current slot to 0. With 7 slots and
    // the current one at 2, 5 are left.
    return slots - Constants::CurrentDailyReward();
}

void DailyRewardController::ShowDailyReward() {
    // Returns before the date is stored, so the new day stays open and is tried again on the next
    // check.
    if (UserData::CurrentLevel() < RemoteConfig::dailyRewardStartLevel) return;
    Constants::SetCurrentDailyReward(0);
    lastLogin = Time::Wall();
    Preferences::SetString(kLastLoginKey, InvariantText::FromDate(lastLogin));
    Routines::After(
        *this, kShowDelay, [] { EventManager::DoFireShowViewEvent({Views::DailyReward}); }, true);
}
