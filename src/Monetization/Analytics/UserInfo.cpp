/*
 * Keeps the player's counters, first-launch date and day-event flags as single preference entries,
 * with no copy in memory. GameLaunched has to store the date before DaysSinceFirstLaunch can give
 * anything but 0.
 */
#include "Monetization/Analytics/UserInfo.h"

#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/Preferences.h"

namespace {
// A stored date packs its kind above the ticks, as the platform's binary dates do: 2 is the local clock.
constexpr int64_t kLocalKind = int64_t(2) << 62;
// Clears the two kind bits and leaves the 62 bits of ticks.
constexpr int64_t kTicksMask = (int64_t(1) << 62) - 1;
}  // namespace

int UserInfo::WatchedInterstitialCount() { return Preferences::GetInt(WatchedInterstitialCountPrefKey, 0); }
void UserInfo::SetWatchedInterstitialCount(int count) { Preferences::SetInt(WatchedInterstitialCountPrefKey, count); }
int UserInfo::WatchedRewardedCount() { return Preferences::GetInt(WatchedRewardedCountPrefKey, 0); }
void UserInfo::SetWatchedRewardedCount(int count) { Preferences::SetInt(WatchedRewardedCountPrefKey, count); }

void UserInfo::GameLaunched() {
    if (Preferences::HasKey(FirstLaunchDatePrefKey)) return;
    // The kind sets the top bit, so the stored text is a negative number; it must be masked before
    // any date arithmetic.
    Preferences::SetString(FirstLaunchDatePrefKey, InvariantText::FromInt(Time::Wall().ticks | kLocalKind));
}

int UserInfo::DaysSinceFirstLaunch() {
    const DateTime now = Time::Wall();
    const auto stored = InvariantText::ToInt64(Preferences::GetString(FirstLaunchDatePrefKey));
    const DateTime first = stored ? DateTime{*stored & kTicksMask} : now;
    // Counts full 24-hour spans, not calendar dates: 47 hours give 1 and 48 give 2.
    return int((now.ticks - first.ticks) / DateTime::kTicksPerDay);
}

bool UserInfo::Day3EventLogged() { return Preferences::GetInt(Day3EventLoggedPrefsKey, 0) == 1; }
void UserInfo::SetDay3EventLogged(bool logged) { Preferences::SetInt(Day3EventLoggedPrefsKey, logged ? 1 : 0); }
bool UserInfo::Day7EventLogged() { return Preferences::GetInt(Day7EventLoggedPrefsKey, 0) == 1; }
void UserInfo::SetDay7EventLogged(bool logged) { Preferences::SetInt(Day7EventLoggedPrefsKey, logged ? 1 : 0); }
