/*
 * Converts between tick counts and calendar dates, reads and writes ISO text, and advances the
 * game clocks. The calendar work goes through whole day numbers in years that start in March, and
 * the date parts are recomputed from the ticks on each call.
 */
#include "Platform/Core/Time.h"

#include <fmt/core.h>

#include <charconv>

namespace {
// Days from 0001-01-01 to a civil date, by the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February belong to the previous March-based year, which puts the leap day at the
    // year's end.
    y -= m <= 2;
    // Rounds down for negative years too, so the year within the 400-year era stays in 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months from March repeat a 153-day pattern every five months: April is month 1, and (153 +
    // 2) / 5 gives 31, the days of March.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // days since 0000-03-01, shifted to 0001-01-01
}

struct Civil {
    int64_t year;
    int month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. For the era's last day, 146096 - 100 + 4 - 1
    // = 145999, which gives year 399 and not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March, so 0 to 9 become March to December, and 10 and 11 become January and
    // February.
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Comes to 306 - 306 = 0, so a date built during static initialisation, before this is set, gets
// the same result.
const int64_t kEpochShift = DaysFromCivil(1, 1, 1);

int64_t DayNumber(int64_t ticks) {
    int64_t days = ticks / DateTime::kTicksPerDay;
    // Division truncates toward zero, so tick -1 would land on day 0; this puts it on day -1 and
    // keeps the time of day non-negative.
    if (ticks % DateTime::kTicksPerDay < 0) --days;
    return days;
}
}  // namespace

// Does not check ranges: a day past the month's end rolls into the next month, which Parse uses to
// detect bad dates. Fractions of a second are cut to whole ticks.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
    const int64_t days = DaysFromCivil(year, month, day) - kEpochShift;
    return {days * kTicksPerDay + (int64_t(hour) * 3600 + minute * 60) * kTicksPerSecond +
            int64_t(second * kTicksPerSecond)};
}

int DateTime::Year() const { return int(CivilFromDays(DayNumber(ticks) + kEpochShift).year); }
int DateTime::Month() const { return CivilFromDays(DayNumber(ticks) + kEpochShift).month; }
int DateTime::Day() const { return CivilFromDays(DayNumber(ticks) + kEpochShift).day; }
int DateTime::Hour() const { return int((ticks - DayNumber(ticks) * kTicksPerDay) / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return int((ticks - DayNumber(ticks) * kTicksPerDay) / (60 * kTicksPerSecond) % 60); }
int DateTime::Second() const { return int((ticks - DayNumber(ticks) * kTicksPerDay) / kTicksPerSecond % 60); }
// The second remainder keeps days before year 1 in range: day -2 gives -1, then 6, a Saturday.
int DateTime::DayOfWeek() const { return int(((DayNumber(ticks) + 1) % 7 + 7) % 7); }  // 0001-01-01 was a Monday

int DateTime::DaysInMonth() const {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int y = Year(), m = Month();
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

bool DateTime::Parse(std::string_view text, DateTime& out) {
    int parts[6] = {0, 1, 1, 0, 0, 0};
    static constexpr char kSeparators[] = {'-', '-', 'T', ':', ':'};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 6; ++i) {
        auto [next, error] = std::from_chars(p, end, parts[i]);
        if (error != std::errc{}) return false;
        p = next;
        if (p == end) {
            // The text may end only after the day or after the seconds; a date alone keeps the
            // zero time set above.
            if (i != 2 && i != 5) return false;
            break;
        }
        if (i == 5 || (*p != kSeparators[i] && !(i == 2 && *p == ' '))) return false;
        ++p;
    }
    if (p != end) return false;
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31 || parts[3] > 23 || parts[4] > 59 ||
        parts[5] > 59)
        return false;
    out = FromCivil(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    // Rejects days the month lacks: 2027-02-30 rolls over to 2 March, and 2 differs from 30. `out`
    // has been overwritten even then.
    return out.Day() == parts[2];
}

// Puts everything back to its default, including the time scale, wall offset and target frame
// rate.
void Time::Reset(DateTime wallStart) {
    state = State{};
    state.wallStart = wallStart;
}

void Time::Advance(double realSeconds) {
    state.realDelta = realSeconds;
    state.realTime += realSeconds;
    // Uses the scale in force at this call: 0.1 s at scale 0.5 adds 0.05. At scale 0 the scaled
    // clock stands still while the real and wall clocks go on.
    state.scaledDelta = realSeconds * state.timeScale;
    state.scaledTime += state.scaledDelta;
    ++state.frame;
}
