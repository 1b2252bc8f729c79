/*
 * Numbers each sound id by its position and pairs it with its name as text. The enum and the name
 * array are two lists in one order, joined by index, and EnumNames hands the array to code that
 * knows only the enum type. New ids belong at the end of both lists; one inserted earlier would
 * shift the later numbers and make table entries point at other sounds.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Platform/Core/EnumNames.h"

/// The sound ids that the game plays by value. The numbers are fixed: the sounds table names its entries by them.
enum class SoundType : int {
    // Counting starts at 0 here and reaches 24 at DropOpen. A table row holds this id until
    // another is set.
    Empty,
    BgMusic,
    ButtonClick,
    BreakObjectSound,
    ClearScrewPortsSound,
    ClosePopupSound,
    LoosenScrewFailSound,
    LoosenScrewSound,
    ScrewBoxDoneSound,
    TightenScrewSound,
    UnlockAdsScrewBoxSound,
    WinSound,
    LoseSound,
    CoinCollect,
    HammerHit,
    BlockDrop,
    MagnetSuck,
    BombExplosion,
    TimerWarn,
    HardLevel,
    RopeCut,
    RocketFly,
    RocketHit,
    DropShow,
    DropOpen
};

// Index equals id: BlockDrop is 15 and its name is element 15. The size has to grow with each new
// id; too many names fail to compile, while too few leave empty ones at the end.
inline constexpr std::array<std::string_view, 25> kSoundTypeNames{"Empty",
                                                                  "BgMusic",
                                                                  "ButtonClick",
                                                                  "BreakObjectSound",
                                                                  "ClearScrewPortsSound",
                                                                  "ClosePopupSound",
                                                                  "LoosenScrewFailSound",
                                                                  "LoosenScrewSound",
                                                                  "ScrewBoxDoneSound",
                                                                  "TightenScrewSound",
                                                                  "UnlockAdsScrewBoxSound",
                                                                  "WinSound",
                                                                  "LoseSound",
                                                                  "CoinCollect",
                                                                  "HammerHit",
                                                                  "BlockDrop",
                                                                  "MagnetSuck",
                                                                  "BombExplosion",
                                                                  "TimerWarn",
                                                                  "HardLevel",
                                                                  "RopeCut",
                                                                  "RocketFly",
                                                                  "RocketHit",
                                                                  "DropShow",
                                                                  "DropOpen"};
// The argument's value is ignored; its type alone picks the overload. The span points at a
// constant that lasts for the whole program.
constexpr std::span<const std::string_view> EnumNames(SoundType) { return kSoundTypeNames; }
