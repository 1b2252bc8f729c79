#pragma once

/// What the pre-level loadout leaves in the engine's preferences for the level to read: the win streak, and whether
/// a loadout time or rocket booster was taken for the level about to be played (1) or not (0). Every access goes to
/// the preferences; nothing is cached.
class LoadoutPrefs {
public:
    /// The win streak as last shown to the player; 0 until one is stored.
    static int Streak();
    static void SetStreak(int value);
    /// The running win streak, which the loadout view copies into Streak when it shows.
    static int NewStreak();
    static void SetNewStreak(int value);
    /// 1 while a loadout time booster was taken for this level.
    static int LoadoutTime();
    static void SetLoadoutTime(int value);
    /// 1 while a loadout rocket booster was taken for this level.
    static int LoadOutRockets();
    static void SetLoadOutRockets(int value);
};
