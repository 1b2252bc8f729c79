#pragma once

#include <string>
#include <string_view>

#include "Scripts/Utility/FinishedTask.h"

/// The player's own values in the save file, one key each: the level counters, the remove-ads flag and the analytics
/// day counters. Every read goes to the file and every write is saved before it returns; nothing is cached, so the
/// current level read in many places is always the saved one.
class UserData {
public:
    /// True until the first start has been seen.
    static bool IsFirstTimeOpenApp();
    static void SetIsFirstTimeOpenApp(bool value);
    /// The level the player is on; 1 for a new player.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    /// The current level as start-up found it; 1 until written.
    static int CurrentLevelPlay();
    static void SetCurrentLevelPlay(int value);

    static bool IsLoopLevel();
    static FinishedTask<> SetIsLoopLevel(bool value);
    /// 1 until written.
    static int LastLevelBeforeLoop();
    static FinishedTask<> SetIsLastLevelBeforeLoop(int value);
    /// How many times play has gone round the authored levels.
    static int NumLevelLoop();
    static FinishedTask<> SetNumLevelLoop(int value);

    static bool IsRemoveAds();
    static void SetIsRemoveAds(bool value);

    // Analytics day counters: the three below never store a value below 0.
    static int RetentionD();
    static void SetRetentionD(int value);
    static int PreviousRevenueD0_D1();
    static void SetPreviousRevenueD0_D1(int value);
    static float RevenueD0_D1();
    static void SetRevenueD0_D1(float value);

    static int NumberOfDisplayedInterstitialD0_D1();
    static void SetNumberOfDisplayedInterstitialD0_D1(int value);
    /// 1 until written.
    static int DaysPlayed();
    static void SetDaysPlayed(int value);
    static int PayingType();
    static void SetPayingType(int value);
    static int NumberOfAdsInPlay();
    static void SetNumberOfAdsInPlay(int value);
    static int NumberOfAdsInDay();
    static void SetNumberOfAdsInDay(int value);
    static std::string FlagLink();
    static void SetFlagLink(std::string_view value);
    static bool IsTrackedPremission();
    static void SetIsTrackedPremission(bool value);
};
