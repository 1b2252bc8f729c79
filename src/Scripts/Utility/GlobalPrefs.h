#pragma once

#include <string>
#include <string_view>

/// Settings that several features share, one key each in the engine's preferences: the sound and music switches,
/// the rate-us state, spin-wheel counters, the install date, the last advert placement and the advert revenue
/// gathered towards the next revenue event. Every access goes to the preferences; nothing is cached. Flags are ints,
/// true only at exactly 1; everything else is stored as it is.
class GlobalPrefs {
public:
    static int CurrencyAmount();
    static void SetCurrencyAmount(int value);
    static bool HasShownRateus();
    static void SetHasShownRateus(bool value);
    /// The flag "SavedItem" + index: SaveItem sets it, DeleteItem clears it.
    static void SaveItem(int index);
    static bool IsItemSaved(int index);
    static void DeleteItem(int index);
    /// 5 on a fresh install.
    static int SavedLives();
    static void SetSavedLives(int value);
    static int CompletedLevels();
    static void SetCompletedLevels(int value);
    /// The current year until one is stored.
    static int InstallYear();
    static void SetInstallYear(int value);
    /// Today's day of the year (1 to 366) until one is stored.
    static int InstallDay();
    static void SetInstallDay(int value);
    static std::string LastVisitDate();
    static void SetLastVisitDate(std::string_view value);
    /// Whether "LastVisitDate" was ever written, even with the empty text.
    static bool HasLastVisitDate();
    /// 1 on a fresh install: the first free spin unlocks only while it is above 0.
    static int SpinWheels();
    static void SetSpinWheels(int value);
    static int SpinWheelsAd();
    static void SetSpinWheelsAd(int value);
    static bool SpinWheelUsed();
    static void SetSpinWheelUsed(bool value);
    /// 1 on a fresh install: effects play while it is not 0.
    static int Sound();
    static void SetSound(int value);
    /// 1 on a fresh install: music is on when it is exactly 1.
    static int Music();
    static void SetMusic(int value);
    static int Haptics();
    static void SetHaptics(int value);
    /// Above 0 once the player was sent to the review.
    static int GameRated();
    static void SetGameRated(int value);
    /// The level at which the rate-us prompt shows next.
    static int LastRateUsLevel();
    static void SetLastRateUsLevel(int value);
    /// The placement of the advert shown last, for the revenue events.
    static std::string AdPlacement();
    static void SetAdPlacement(std::string_view value);
    /// The advert revenue gathered so far, as an invariant number text; "0.0" until first written.
    static std::string TaichiEventValue();
    static void SetTaichiEventValue(std::string_view value);

    /// Deletes one key.
    static void DeletePref(std::string_view pref);
};
