#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/Time.h"

class Text;

/// Dates on the device's local wall clock and the kit's ways of writing a count of seconds.
///
/// In the formats below S, M and H are the seconds, minutes and hours: two digits where written twice (SS, MM), no
/// padding where written once; D is the whole days. A negative count is written as 0.
class TimeManager {
public:
    /// Now, on the device's clock.
    static DateTime GetCurrentRealTime();
    /// Whether `currentTime` falls on a later calendar date than `oldTime`.
    static bool IsPassTheDay(DateTime oldTime, DateTime currentTime);
    /// Midnight at the start of `time`'s day.
    static DateTime ParseTimeStartDay(DateTime time);
    /// Midnight of the Monday of `time`'s week; a Sunday belongs to the week that began six days before.
    static DateTime ParseTimeStartWeek(DateTime time);
    /// Midnight of the last day of `time`'s month.
    static DateTime GetLastDayOfMonth(DateTime time);
    /// Whole seconds from `currentTime` to the next midnight.
    static int64_t TimeLeftPassTheDay(DateTime currentTime);
    /// The whole seconds from `oldTime` to `newTime`, fractions cut off: without their sign / with it.
    static int64_t CaculateTime(DateTime oldTime, DateTime newTime);
    static int64_t CaculateTime2(DateTime oldTime, DateTime newTime);
    /// The milliseconds (0 to 999) beyond the whole seconds between the two.
    static int CaculatePing(DateTime oldTime, DateTime newTime);
    /// One millisecond before the midnight that ends `param`'s day.
    static DateTime EndOfDay(DateTime param);
    /// 1 in the week from the first Monday of `date`'s month, 2 in the next, and so on; days before this month's
    /// first Monday count from the previous month's.
    static int GetWeekNumberOfMonth(DateTime date);

    /// 00:SS under a minute (00:05, 00:45); 00:00 from then on.
    static std::string ShowMinutesTime(int64_t s);
    /// 00:00:SS, 00:MM:SS, H:MM:SS under a day, then "D Day H Hour".
    static std::string ShowTime(int64_t s);
    /// Writes S, M:SS or H:MM:SS into `text`; from a day on leaves it as it is.
    static void ShowTime(Text& text, int64_t s);
    /// 00:SS, MM:SS, Hh:MM under a day, then Dd.
    static std::string ShowTime5(int64_t s);
    static std::string ShowTime2(int64_t s) { return ShowTime5(s); }
    static std::string ShowTime3(int64_t s) { return ShowTime5(s); }
    /// The count in its largest whole unit: 45s, 2m, 3h, 1d.
    static std::string ShowTime4(int64_t s);
    /// 00:00:SS, 00:MM:SS, H:MM:SS under a day, then "Dd Hh Mm".
    static std::string ShowTime6(int64_t s);
    /// "Ss" under a minute, "Mm:SSs" under an hour, then "Hh:MMm:SSs" with every hour counted.
    static std::string ToDateTimeString(int64_t s);
    /// One frame of a countdown shown in `textShow`: `remainingTime` goes down and `timer` up by the real frame
    /// time; once `timer` reaches a second (an hour while more than a day remains) the text is written again with
    /// ShowTime and `timer` starts over.
    static void ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow);
    /// Does nothing.
    static void ShowTimeOfText(Text& /*text*/, int64_t /*s*/) {}
};
