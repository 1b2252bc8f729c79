#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A moment on the device's local wall clock, as 100-nanosecond ticks since 0001-01-01 00:00.
/// Stored files keep the ticks as they are, so a date reads the same in every locale.
struct DateTime {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int DaysInMonth() const;
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    DateTime AddSeconds(double seconds) const { return {ticks + int64_t(seconds * kTicksPerSecond)}; }
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    double SecondsSince(DateTime earlier) const { return double(ticks - earlier.ticks) / kTicksPerSecond; }
    auto operator<=>(const DateTime&) const = default;

    /// "2027-03-10T09:00:00"; Parse accepts that form, with or without the time.
    std::string ToIso() const;
    static bool Parse(std::string_view text, DateTime& out);
};

namespace time_detail {
struct State {
    double scaledTime = 0, scaledDelta = 0, realTime = 0, realDelta = 0, wallOffset = 0;
    float timeScale = 1;
    int64_t frame = 0;
    int targetFrameRate = 60;
    DateTime wallStart = DateTime::FromCivil(2027, 3, 10, 9);
};
}  // namespace time_detail

/// The three clocks of the game. Only the engine advances them: by the frame's real duration in the window and by a
/// fixed step in playtest, so the same input gives the same run.
class Time {
public:
    /// Scaled seconds since start, and the scaled length of this frame.
    static double Now() { return state.scaledTime; }
    static float Delta() { return float(state.scaledDelta); }
    /// Real seconds, which the time scale does not touch.
    static double RealNow() { return state.realTime; }
    static float RealDelta() { return float(state.realDelta); }
    static float Scale() { return state.timeScale; }
    static void SetScale(float scale) { state.timeScale = scale < 0 ? 0 : scale; }
    static int64_t Frame() { return state.frame; }

    /// The device's local date and time.
    static DateTime Wall() { return state.wallStart.AddSeconds(state.realTime + state.wallOffset); }

    static int TargetFrameRate() { return state.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state.targetFrameRate = fps; }

    // Engine side.
    static void Reset(DateTime wallStart);
    static void Advance(double realSeconds);
    /// Moves the wall clock alone, as a player changing the phone's date does.
    static void ShiftWall(double seconds) { state.wallOffset += seconds; }

private:
    using State = time_detail::State;
    static inline State state;
};
