/*
 * Does date arithmetic on tick counts and turns numbers of seconds into display text. The day and
 * week helpers cut a time down to midnight with Date(), so the hour never affects which day or
 * week it falls in. The formatters first raise a negative count to zero, through Split or Clamped,
 * then pick a layout by size. ShowTimeTextOptimal builds on ShowTime and advances two floats that
 * its caller must keep between frames.
 */
#include "Scripts/Ads/Helper/TimeManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "Platform/Core/Log.h"
#include "Platform/UI/Text.h"

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

/// A count broken into whole days and the hours, minutes and seconds within them.
struct Parts {
    int64_t days, hours, minutes, seconds;
};

// The hours need the days removed first, but the minutes and seconds do not, as a day is a whole
// number of hours. 90061 gives 1 day, 1 hour, 1 minute and 1 second.
Parts Split(int64_t s) {
    s = std::max<int64_t>(s, 0);
    return {s / kDay, s % kDay / kHour, s % kHour / kMinute, s % kMinute};
}

int64_t Clamped(int64_t s) { return std::max<int64_t>(s, 0); }

// Weekdays count from Sunday as 0, so Monday is 1. A month starting on Thursday (4) moves on (1 -
// 4 + 7) % 7 = 4 days to the 5th; one starting on Monday moves 0.
DateTime FirstMonday(int year, int month) {
    const DateTime first = DateTime::FromCivil(year, month, 1);
    return first.AddDays((1 - first.DayOfWeek() + 7) % 7);
}

}  // namespace

DateTime TimeManager::GetCurrentRealTime() { return Time::Wall(); }

bool TimeManager::IsPassTheDay(DateTime oldTime, DateTime currentTime) { return currentTime.Date() > oldTime.Date(); }

DateTime TimeManager::ParseTimeStartDay(DateTime time) { return time.Date(); }

DateTime TimeManager::ParseTimeStartWeek(DateTime time) {
    const int weekday = time.DayOfWeek();
    Log::Info("time.DayOfWeek {}", kWeekdays[size_t(weekday)]);
    // Adding 6 modulo 7 turns the Sunday-based number into days since Monday: Monday 1 gives 0,
    // Wednesday 3 gives 2, Sunday 0 gives 6.
    return time.Date().AddDays(-((weekday + 6) % 7));
}

DateTime TimeManager::GetLastDayOfMonth(DateTime time) {
    return DateTime::FromCivil(time.Year(), time.Month(), time.DaysInMonth());
}

// Exactly at midnight this is a full 86400; within the last second of the day it is 0, since the
// division drops the fraction.
int64_t TimeManager::TimeLeftPassTheDay(DateTime currentTime) {
    return (currentTime.Date().ticks + DateTime::kTicksPerDay - currentTime.ticks) / DateTime::kTicksPerSecond;
}

int64_t TimeManager::CaculateTime(DateTime oldTime, DateTime newTime) {
    return std::llabs(CaculateTime2(oldTime, newTime));
}

// Integer division cuts toward zero, so a gap of -1.5 seconds gives -1, not -2.
int64_t TimeManager::CaculateTime2(DateTime oldTime, DateTime newTime) {
    return (newTime.ticks - oldTime.ticks) / DateTime::kTicksPerSecond;
}

// The whole seconds are dropped by the modulo: a gap of 2.345 seconds gives 345, whichever time
// comes first.
int TimeManager::CaculatePing(DateTime oldTime, DateTime newTime) {
    const int64_t ticks = std::llabs(newTime.ticks - oldTime.ticks);
    return int(ticks / kTicksPerMillisecond % 1000);
}

DateTime TimeManager::EndOfDay(DateTime param) {
    return {param.Date().ticks + DateTime::kTicksPerDay - kTicksPerMillisecond};
}

int TimeManager::GetWeekNumberOfMonth(DateTime date) {
    const DateTime day = date.Date();
    DateTime first = FirstMonday(day.Year(), day.Month());
    // 1 September 2024 is a Sunday, before that month's first Monday, so it counts from Monday 5
    // August: 27 days / 7 = 3, plus 1, is week 4. January steps back to December of the year
    // before.
    if (day < first) {
        const bool january = day.Month() == 1;
        first = FirstMonday(january ? day.Year() - 1 : day.Year(), january ? 12 : day.Month() - 1);
    }
    return 1 + int((day.ticks - first.ticks) / DateTime::kTicksPerDay / 7);
}

std::string TimeManager::ShowMinutesTime(int64_t s) {
    s = Clamped(s);
    return s < kMinute ? fmt::format("00:{:02}", s) : "00:00";
}

std::string TimeManager::ShowTime(int64_t s) {
    const Parts p = Split(s);
    if (p.days > 0) return fmt::format("{} Day {} Hour", p.days, p.hours);
    if (p.hours > 0) return fmt::format("{}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    return fmt::format("00:{:02}:{:02}", p.minutes, p.seconds);
}

void TimeManager::ShowTime(Text& text, int64_t s) {
    const Parts p = Split(s);
    if (p.days > 0) return;
    if (p.hours > 0)
        text.SetText(fmt::format("{}:{:02}:{:02}", p.hours, p.minutes, p.seconds));
    else if (p.minutes > 0)
        text.SetText(fmt::format("{}:{:02}", p.minutes, p.seconds));
    else
        text.SetText(fmt::format("{}", p.seconds));
}

std::string TimeManager::ShowTime5(int64_t s) {
    const Parts p = Split(s);
    if (p.days > 0) return fmt::format("{}d", p.days);
    if (p.hours > 0) return fmt::format("{}h:{:02}", p.hours, p.minutes);
    return fmt::format("{:02}:{:02}", p.minutes, p.seconds);
}

std::string TimeManager::ShowTime4(int64_t s) {
    s = Clamped(s);
    if (s < kMinute) return fmt::format("{}s", s);
    if (s < kHour) return fmt::format("{}m", s / kMinute);
    if (s < kDay) return fmt::format("{}h", s / kHour);
    return fmt::format("{}d", s / kDay);
}

std::string TimeManager::ShowTime6(int64_t s) {
    const Parts p = Split(s);
    if (p.days > 0) return fmt::format("{}d {}h {}m", p.days, p.hours, p.minutes);
    if (p.hours > 0) return fmt::format("{}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    return fmt::format("00:{:02}:{:02}", p.minutes, p.seconds);
}

std::string TimeManager::ToDateTimeString(int64_t s) {
    s = Clamped(s);
    if (s < kMinute) return fmt::format("{}s", s);
    if (s < kHour) return fmt::format("{}m:{:02}s", s / kMinute, s % kMinute);
    return fmt::format("{}h:{:02}m:{:02}s", s / kHour, s % kHour / kMinute, s % kMinute);
}

void TimeManager::ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow) {
    remainingTime -= Time::RealDelta();
    timer += Time::RealDelta();
    // Beyond a day only the days and hours show, so once an hour is often enough.
    const float every = remainingTime > float(kDay) ? float(kHour) : 1.f;
    // The caller's starting `timer` decides when the first text appears: from 0 it waits a full
    // interval. When the remaining time falls to a day, the interval drops to a second, so time
    // already gathered triggers a write at once.
    if (timer < every) return;
    textShow.SetText(ShowTime(int64_t(remainingTime)));
    timer = 0;
}
