/*
 * Numbers the views and pairs each number with its name as text, which the view controller uses to
 * find the template to instantiate.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// The ids of the views that the view controller opens. Each id's name is also the name of its view's template.
enum class Views : int32_t {
    MainMenu = 0,
    LevelComplete = 1,
    LevelFail = 2,
    Pause = 3,
    GameplayHud = 4,
    Settings = 5,
    Loading = 6,
    Coins = 7,
    RemoveAds = 8,
    SpinWheel = 9,
    RateUs = 10,
    Shop = 11,
    Retry = 12,
    Debug = 13,
    Revive = 14,
    Lives = 15,
    NoInternet = 16,
    Booster = 17,
    Notification = 18,
    RewardsEarn = 19,
    GameMenu = 20,
    Loadout = 21,
    Streak = 22,
    LoadoutGameplay = 23,
    DailyReward = 24,
    AdBreak = 25,
    SeasonPass = 26,
    SeasonPassReset = 27,
    SeasonPassRewards = 28,
    DailyQuest = 29,
};

// Position is the link to the enum: Shop is 11, and entry 11 is "Shop". A new id needs its name at
// the same position and a larger size; a size raised without a name still compiles and leaves an
// empty last entry.
inline constexpr std::array<std::string_view, 30> kViewsNames{
    "MainMenu",
    "LevelComplete",
    "LevelFail",
    "Pause",
    "GameplayHud",
    "Settings",
    "Loading",
    "Coins",
    "RemoveAds",
    "SpinWheel",
    "RateUs",
    "Shop",
    "Retry",
    "Debug",
    "Revive",
    "Lives",
    "NoInternet",
    "Booster",
    "Notification",
    "RewardsEarn",
    "GameMenu",
    "Loadout",
    "Streak",
    "LoadoutGameplay",
    "DailyReward",
    "AdBreak",
    "SeasonPass",
    "SeasonPassReset",
    "SeasonPassRewards",
    "DailyQuest",
};
// The argument's value is unused; its type selects the overload.
constexpr std::span<const std::string_view> EnumNames(Views) { return kViewsNames; }
