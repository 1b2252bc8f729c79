#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "Platform/Core/EnumNames.h"

/// The enums that features exchange through events, save records and arguments. Every one counts from 0 in
/// declaration order, and its names come from the table beside it (stored keys and reports use them).
namespace GameEnum {

/// The colour of a block, gate, obstacle tile or screw. `Disabled` is a disabled gate's grey.
enum class GameFaction : int32_t {
    Red,
    Blue,
    Green,
    Purple,
    Orange,
    Yellow,
    Cyan,
    Pink,
    DarkGreen,
    Disabled,
    All,
    None,
    Turquoise
};
inline constexpr std::array<std::string_view, 13> kGameFactionNames{
    "Red",  "Blue",      "Green",    "Purple", "Orange", "Yellow",   "Cyan",
    "Pink", "DarkGreen", "Disabled", "All",    "None",   "Turquoise"};
constexpr std::span<const std::string_view> EnumNames(GameFaction) { return kGameFactionNames; }

/// The boosters; the value is also the index into the saved and per-level booster counts.
enum class BoosterType : int32_t { FreezeTime, Hammer, Magnet, Rocket, LoadoutTime, LoadoutRocket };
inline constexpr std::array<std::string_view, 6> kBoosterTypeNames{"FreezeTime", "Hammer",      "Magnet",
                                                                   "Rocket",     "LoadoutTime", "LoadoutRocket"};
constexpr std::span<const std::string_view> EnumNames(BoosterType) { return kBoosterTypeNames; }

/// Anything the player earns or spends, as currency tracking reports it. Not in booster order: Rocket precedes
/// Hammer here, and reports depend on these numbers.
enum class AssetType : int32_t { Coins, Lives, TimeFreeze, Rocket, Hammer, Magnet, LoadoutTime, LoadoutRocket };
inline constexpr std::array<std::string_view, 8> kAssetTypeNames{"Coins",  "Lives",  "TimeFreeze",  "Rocket",
                                                                 "Hammer", "Magnet", "LoadoutTime", "LoadoutRocket"};
constexpr std::span<const std::string_view> EnumNames(AssetType) { return kAssetTypeNames; }

/// What a touch on the board does: select and drag, break with the hammer, pull with the magnet, or nothing.
enum class InputMode : int32_t { Select, BreakObject, Vacumn, Disabled };
inline constexpr std::array<std::string_view, 4> kInputModeNames{"Select", "BreakObject", "Vacumn", "Disabled"};
constexpr std::span<const std::string_view> EnumNames(InputMode) { return kInputModeNames; }

/// How hard a level is.
enum class LevelDifficulty : int32_t { Normal, Hard, VeryHard };
inline constexpr std::array<std::string_view, 3> kLevelDifficultyNames{"Normal", "Hard", "VeryHard"};
constexpr std::span<const std::string_view> EnumNames(LevelDifficulty) { return kLevelDifficultyNames; }

/// The routes of the older route-based popups and screens.
enum class ScreenRoute : int32_t {
    Waiting,
    Lobby,
    LobbyRoom,
    Screen1,
    Screen2,
    Screen3,
    Screen4,
    Screen5,
    Setting,
    Win,
    Debug,
    LuckyWheel,
    WeeklyTask,
    IAPShop,
    Pause,
    RemoveAd,
    Lose,
    Booster,
    Revive,
    Rate,
    Home,
    IAPShopPopup,
    NoInternet,
    Notification,
    ResourcesEarn,
    LivesShop,
    Replay,
    ReturnHome
};
inline constexpr std::array<std::string_view, 28> kScreenRouteNames{
    "Waiting",      "Lobby",      "LobbyRoom",    "Screen1",       "Screen2",    "Screen3",    "Screen4",
    "Screen5",      "Setting",    "Win",          "Debug",         "LuckyWheel", "WeeklyTask", "IAPShop",
    "Pause",        "RemoveAd",   "Lose",         "Booster",       "Revive",     "Rate",       "Home",
    "IAPShopPopup", "NoInternet", "Notification", "ResourcesEarn", "LivesShop",  "Replay",     "ReturnHome"};
constexpr std::span<const std::string_view> EnumNames(ScreenRoute) { return kScreenRouteNames; }

/// The kind of a weekly task of the screw puzzle.
enum class TaskType : int32_t { Uncrew, CompleteLevel };
inline constexpr std::array<std::string_view, 2> kTaskTypeNames{"Uncrew", "CompleteLevel"};
constexpr std::span<const std::string_view> EnumNames(TaskType) { return kTaskTypeNames; }

/// The look of a button.
enum class ButtonMode : int32_t { Normal, Grayscale };
inline constexpr std::array<std::string_view, 2> kButtonModeNames{"Normal", "Grayscale"};
constexpr std::span<const std::string_view> EnumNames(ButtonMode) { return kButtonModeNames; }

/// Why a level ended, as the older popups pass it on.
enum class EndLevelReason : int32_t { Lose, ReturnHome, Replay, Quit };
inline constexpr std::array<std::string_view, 4> kEndLevelReasonNames{"Lose", "ReturnHome", "Replay", "Quit"};
constexpr std::span<const std::string_view> EnumNames(EndLevelReason) { return kEndLevelReasonNames; }

/// A uniformly drawn index in [0, count), from the game's one random source.
int RandomIndex(int count);

/// One of the enum's declared values, each equally likely.
template <NamedEnum T>
T GetRandomEnumValue() {
    return T(RandomIndex(EnumCount<T>()));
}

}  // namespace GameEnum
