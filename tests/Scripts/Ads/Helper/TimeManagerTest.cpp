// The kit's dates and countdown texts.

#include <gtest/gtest.h>

#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Text.h"
#include "Scripts/Ads/Helper/TimeManager.h"

namespace {

// Leaving out the time gives midnight, so a bare date stands for the start of its day. Seconds may
// have a fraction, which the span tests use.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) {
    return DateTime::FromCivil(year, month, day, hour, minute, second);
}

}  // namespace

TEST(TimeManagerTest, CountsOfSecondsInEveryFormat) {
    using Format = std::string (*)(int64_t);
    struct Case {
        // The formatter's name is repeated as text because a function pointer cannot tell a
        // failure message which formatter was wrong.
        const char* name;
        // The pointer's type also selects the ShowTime overload that returns a string over the one
        // that writes into a Text.
        Format format;
        int64_t seconds;
        const char* text;
    };
    constexpr int64_t m = 60, h = 3600, d = 86400;
    // The rows sit on the edges where a format changes shape. ShowTime pads a missing hour to 00
    // but leaves a real one unpadded: 5 h 3 min 9 s is 5:03:09. From a day on it drops the
    // minutes, and a negative count reads as zero. ShowTime4 keeps the largest unit alone, rounded
    // down, so 23 h 59 min is 23h. ToDateTimeString folds days into hours: 93605 seconds are 26 h,
    // 0 min and 5 s.
    const Case cases[] = {
        {"ShowMinutesTime", TimeManager::ShowMinutesTime, 5, "00:05"},
        {"ShowMinutesTime", TimeManager::ShowMinutesTime, 59, "00:59"},
        {"ShowMinutesTime", TimeManager::ShowMinutesTime, 60, "00:00"},
        {"ShowTime", TimeManager::ShowTime, 7, "00:00:07"},
        {"ShowTime", TimeManager::ShowTime, 5 * m + 3, "00:05:03"},
        {"ShowTime", TimeManager::ShowTime, 5 * h + 3 * m + 9, "5:03:09"},
        {"ShowTime", TimeManager::ShowTime, 2 * d + 3 * h + 59 * m, "2 Day 3 Hour"},
        {"ShowTime", TimeManager::ShowTime, -4, "00:00:00"},
        {"ShowTime5", TimeManager::ShowTime5, 9, "00:09"},
        {"ShowTime5", TimeManager::ShowTime5, 12 * m + 30, "12:30"},
        {"ShowTime5", TimeManager::ShowTime5, 4 * h + 7 * m + 59, "4h:07"},
        {"ShowTime5", TimeManager::ShowTime5, d, "1d"},
        {"ShowTime2", TimeManager::ShowTime2, 4 * h + 7 * m, "4h:07"},
        {"ShowTime4", TimeManager::ShowTime4, 45, "45s"},
        {"ShowTime4", TimeManager::ShowTime4, 2 * m + 59, "2m"},
        {"ShowTime4", TimeManager::ShowTime4, 23 * h + 59 * m, "23h"},
        {"ShowTime4", TimeManager::ShowTime4, 3 * d + 1, "3d"},
        {"ShowTime6", TimeManager::ShowTime6, 59 * m + 1, "00:59:01"},
        {"ShowTime6", TimeManager::ShowTime6, d + 2 * h + 3 * m + 4, "1d 2h 3m"},
        {"ToDateTimeString", TimeManager::ToDateTimeString, 8, "8s"},
        {"ToDateTimeString", TimeManager::ToDateTimeString, 3 * m + 7, "3m:07s"},
        {"ToDateTimeString", TimeManager::ToDateTimeString, d + 2 * h + 5, "26h:00m:05s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format(c.seconds), c.text) << c.name << "(" << c.seconds << ")";
}

TEST(TimeManagerTest, ShowTimeIntoATextLeavesItAloneFromADayOn) {
    Text text;
    // The leading unit is not padded here, unlike in the string version, but the units after it
    // are: 10805 seconds become 3:00:05.
    TimeManager::ShowTime(text, 9);
    EXPECT_EQ(text.GetText(), "9");
    TimeManager::ShowTime(text, 61);
    EXPECT_EQ(text.GetText(), "1:01");
    TimeManager::ShowTime(text, 3 * 3600 + 5);
    EXPECT_EQ(text.GetText(), "3:00:05");
    // Exactly one day is already too long: the previous text stays, so a caller has to write
    // longer spans itself.
    TimeManager::ShowTime(text, 86400);
    EXPECT_EQ(text.GetText(), "3:00:05");
}

TEST(TimeManagerTest, DaysWeeksAndMonths) {
    // 2027-03-10 is a Wednesday; March 2027 begins on a Monday, February 2027 too.
    const DateTime wednesday = At(2027, 3, 10, 15, 30);
    EXPECT_EQ(TimeManager::ParseTimeStartDay(wednesday), At(2027, 3, 10));
    // Weeks start on Monday, so Wednesday the 10th goes back to the 8th, and a Monday is its own
    // start.
    EXPECT_EQ(TimeManager::ParseTimeStartWeek(wednesday), At(2027, 3, 8));
    EXPECT_EQ(TimeManager::ParseTimeStartWeek(At(2027, 3, 14, 23)), At(2027, 3, 8));  // a Sunday ends the week
    EXPECT_EQ(TimeManager::ParseTimeStartWeek(At(2027, 3, 15)), At(2027, 3, 15));
    EXPECT_EQ(TimeManager::GetLastDayOfMonth(At(2028, 2, 3)), At(2028, 2, 29));
    // The end of a day is 10'000 ticks short of the next midnight, so it still falls on the same
    // date.
    EXPECT_EQ(TimeManager::EndOfDay(wednesday).ticks, At(2027, 3, 11).ticks - 10'000);
    // What counts is the calendar date and not the time elapsed: one minute across midnight
    // passes, nearly 24 hours within a day do not, and neither does a second date that lies
    // earlier.
    EXPECT_TRUE(TimeManager::IsPassTheDay(At(2027, 3, 10, 23, 59), At(2027, 3, 11)));
    EXPECT_FALSE(TimeManager::IsPassTheDay(At(2027, 3, 10), At(2027, 3, 10, 23, 59)));
    EXPECT_FALSE(TimeManager::IsPassTheDay(At(2027, 3, 11), At(2027, 3, 10)));

    struct Week {
        DateTime date;
        int number;
    };
    // A week belongs to the month its Monday falls in, and its number is that Monday's place in
    // the month. 31 March lies in the week of the 29th, the fifth Monday; 2 May lies in the week
    // of 26 April, the fourth.
    const Week weeks[] = {
        {At(2027, 3, 1), 1},
        {At(2027, 3, 7, 23), 1},
        {At(2027, 3, 8), 2},
        {At(2027, 3, 31), 5},
        // May begins on a Saturday, so its first days count in April's weeks, from Monday the 5th; January's first
        // days count in December's, from Monday the 7th.
        {At(2027, 5, 2), 4},
        {At(2027, 5, 3), 1},
        {At(2027, 1, 2), 4},
        {At(2026, 12, 7), 1},
    };
    for (const auto& w : weeks) EXPECT_EQ(TimeManager::GetWeekNumberOfMonth(w.date), w.number) << w.date.ToIso();
}

TEST(TimeManagerTest, SpansInWholeSecondsAndTheirMilliseconds) {
    const DateTime start = At(2027, 3, 10, 9, 0, 0);
    const DateTime later = At(2027, 3, 11, 10, 1, 2.75);
    // The span is 90062.75 seconds. The fraction is cut toward zero, so swapping the dates gives
    // -90062 and not -90063.
    EXPECT_EQ(TimeManager::CaculateTime2(start, later), 86400 + 3600 + 62);
    EXPECT_EQ(TimeManager::CaculateTime2(later, start), -(86400 + 3600 + 62));
    EXPECT_EQ(TimeManager::CaculateTime(later, start), 86400 + 3600 + 62);
    // Only the part below a whole second is returned, here 0.75 s, and without a sign in either
    // order.
    EXPECT_EQ(TimeManager::CaculatePing(start, later), 750);
    EXPECT_EQ(TimeManager::CaculatePing(later, start), 750);
    // 29.5 seconds are left and the half is dropped. Exactly at midnight a full day is left, not
    // 0.
    EXPECT_EQ(TimeManager::TimeLeftPassTheDay(At(2027, 3, 10, 23, 59, 30.5)), 29);
    EXPECT_EQ(TimeManager::TimeLeftPassTheDay(At(2027, 3, 10)), 86400);
}

TEST(TimeManagerTest, CountdownTextIsWrittenEverySecondAndHourlyBeyondADay) {
    SceneManager::Register("Test", [](Scene&) {});
    SceneManager::Load("Test");
    Text text;
    // The caller owns both values and the call updates them by reference, so they have to persist
    // between frames.
    float remaining = 10.5f, timer = 0;
    int writes = 0;
    std::string last;
    for (int frame = 0; frame < 150; ++frame) {  // two and a half seconds
        Engine::Step(1 / 60.0);
        TimeManager::ShowTimeTextOptimal(remaining, timer, text);
        // Counts changes of the text, not calls. The first comes after a full second, at 9.5 s
        // left, and the second at 8.5 s, which reads 00:00:08.
        if (text.GetText() != last) ++writes, last = text.GetText();
    }
    EXPECT_NEAR(remaining, 8.f, 0.02f);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(last, "00:00:08");

    // The same Text is kept, so the old countdown still standing at the end proves that nothing
    // was written.
    remaining = 2 * 86400.f;
    timer = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Engine::Step(1 / 60.0);
        TimeManager::ShowTimeTextOptimal(remaining, timer, text);
    }
    EXPECT_EQ(text.GetText(), "00:00:08");  // an hour has not yet passed
    // These tests have no fixture to clean up after them, so the scene loaded above is cleared
    // here.
    Engine::Reset();
}
