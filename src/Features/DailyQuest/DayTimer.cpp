#include "Features/DailyQuest/DayTimer.h"

#include <fmt/core.h>

#include <cmath>

#include "Kit/Events/MetaEvents.h"
#include "Platform/Core/Time.h"

namespace {
double SecondsToMidnight(DateTime now) { return now.Date().AddDays(1).SecondsSince(now); }
}  // namespace

std::string DayTimer::FormatRemaining(DateTime now) {
    // Whole seconds, cut down: the last half second of a minute must not read as a 60th second.
    const int64_t left = int64_t(std::floor(SecondsToMidnight(now)));
    // Exactly at midnight a whole day is left, which reads as the day starting again.
    return fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
}

void DayTimer::OnEnable() {
    EventManager::OnGetTimer += {this, &DayTimer::Answer};
    Publish();
    _every = Routines::Every(
        *this, kInterval, kInterval, [this] { Publish(); }, true);
}

void DayTimer::OnDisable() {
    Routines::Stop(_every);
    EventManager::OnGetTimer -= {this, &DayTimer::Answer};
}

void DayTimer::Publish() {
    const DateTime now = Time::Wall();
    remainingTime = SecondsToMidnight(now);
    _text = FormatRemaining(now);
    EventManager::DoFireUpdateTimer(_text);
}
