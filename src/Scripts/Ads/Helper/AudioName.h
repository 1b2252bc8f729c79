/*
 * Supplies sound names as compile-time strings that need no instance and no separate definition in
 * a source file. The spelling of the values is not uniform, so callers should use the constants
 * rather than derive a string from the constant's name.
 */
#pragma once

#include <string_view>

/// The kit's sound names: two music loops, then the effects.
struct AudioName {
    // The two loops start with a capital and use underscores; the names after them start in lower
    // case.
    static constexpr std::string_view MUSIC_BG_MAIN_HOME = "Music_BG_MainHome";
    static constexpr std::string_view MUSIC_BG_GAME_PLAY = "Music_BG_GamePlay";
    static constexpr std::string_view WIN_MUSIC = "winMusic";
    static constexpr std::string_view SPAWNER_PLAYER = "spawnerPlayer";
    static constexpr std::string_view JUMP = "jump";
    static constexpr std::string_view JUMP_END = "jumpEnd";
    static constexpr std::string_view SWAP = "swap";
    static constexpr std::string_view PUSH_ROCK = "pushRock";
    static constexpr std::string_view DIE = "die";
    static constexpr std::string_view REVIVE = "revive";
    static constexpr std::string_view FLY = "fly";
    static constexpr std::string_view COLLECT_COIN = "collectCoin";
    static constexpr std::string_view COLLECT_KEY = "collectKey";
    static constexpr std::string_view COLLECT_ITEM = "collectItem";
    static constexpr std::string_view JUMP_ON_WATER = "jumpOnWater";
    static constexpr std::string_view COLLISION_DOOR = "collisionDoor";
    static constexpr std::string_view DOOR_OPEN = "doorOpen";
    static constexpr std::string_view DOOR_CLOSE = "doorClose";
    static constexpr std::string_view SPRING = "spring";
    static constexpr std::string_view TOUCH_SWITCH = "touchSwitch";
    static constexpr std::string_view BRIDGE_MOVE = "bridgeMove";
    static constexpr std::string_view BRIDGE_MOVE_END = "bridgeMoveEnd";
    static constexpr std::string_view ROCK1 = "rock1";
    // Written without an inner capital, unlike "pushRock", so a case-sensitive lookup for
    // "bigRock" would not match it.
    static constexpr std::string_view BIG_ROCK = "bigrock";
    static constexpr std::string_view CRYSTAL_ACTIVE = "crystalactive";
    static constexpr std::string_view CRYSTAL_RELEASE = "crystalrelease";
    static constexpr std::string_view BUTTON_CLICK = "buttonClick";
};
