/*
 * Checks stored player settings from both sides: through the typed getters and setters, and
 * through the raw key store beneath them. The fixture points the data folder at a temporary one
 * before each test body, so the tests begin with nothing stored and do not see each other's
 * values. Values written through one side are read back through the other, which pins the key
 * names and the stored form as well as the round trip.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

class GlobalPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetDataFolder(folder.Path());
    }
    // GoogleTest builds a new fixture object for each test, so this member gives each one its own
    // folder, which must outlive the reads and writes in the test body.
    TempFolder folder;
};

TEST_F(GlobalPrefsTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(GlobalPrefs::Sound(), 1);
    EXPECT_EQ(GlobalPrefs::Music(), 1);
    EXPECT_EQ(GlobalPrefs::Haptics(), 1);
    EXPECT_EQ(GlobalPrefs::SpinWheels(), 1);
    EXPECT_EQ(GlobalPrefs::SpinWheelsAd(), 0);
    EXPECT_EQ(GlobalPrefs::SavedLives(), 5);
    EXPECT_EQ(GlobalPrefs::GameRated(), 0);
    EXPECT_EQ(GlobalPrefs::LastRateUsLevel(), 0);
    EXPECT_EQ(GlobalPrefs::CompletedLevels(), 0);
    EXPECT_EQ(GlobalPrefs::CurrencyAmount(), 0);
    EXPECT_EQ(GlobalPrefs::AdPlacement(), "");
    EXPECT_EQ(GlobalPrefs::TaichiEventValue(), "0.0");
    EXPECT_FALSE(GlobalPrefs::HasShownRateus());
    EXPECT_FALSE(GlobalPrefs::SpinWheelUsed());
    // An absent date and a stored empty one both read as "", so only this flag tells them apart.
    EXPECT_FALSE(GlobalPrefs::HasLastVisitDate());
    EXPECT_EQ(GlobalPrefs::LastVisitDate(), "");
}

TEST_F(GlobalPrefsTest, TheInstallDateFollowsTheClockUntilStored) {
    Time::Reset(DateTime::FromCivil(2027, 3, 10, 9));
    EXPECT_EQ(GlobalPrefs::InstallYear(), 2027);
    // Day of the year counted from 1: 31 + 28 + 10 = 69.
    EXPECT_EQ(GlobalPrefs::InstallDay(), 69);
    Time::Reset(DateTime::FromCivil(2028, 12, 31, 23, 59));  // the last day of a leap year
    EXPECT_EQ(GlobalPrefs::InstallYear(), 2028);
    EXPECT_EQ(GlobalPrefs::InstallDay(), 366);
    GlobalPrefs::SetInstallYear(2026);
    GlobalPrefs::SetInstallDay(1);
    EXPECT_EQ(GlobalPrefs::InstallYear(), 2026);
    EXPECT_EQ(GlobalPrefs::InstallDay(), 1);
}

TEST_F(GlobalPrefsTest, EachValueLivesUnderItsKey) {
    GlobalPrefs::SetLastRateUsLevel(7);
    GlobalPrefs::SetGameRated(1);
    GlobalPrefs::SetSound(0);
    GlobalPrefs::SetMusic(2);
    GlobalPrefs::SetSpinWheels(3);
    GlobalPrefs::SetSavedLives(4);
    GlobalPrefs::SetAdPlacement("revive");
    GlobalPrefs::SetTaichiEventValue("0.125");
    GlobalPrefs::SetSpinWheelUsed(true);
    GlobalPrefs::SaveItem(4);
    EXPECT_EQ(Preferences::GetInt("ShowRateUsLevel", 0), 7);
    EXPECT_EQ(Preferences::GetInt("GameRated", 0), 1);
    // The fallback of -1 differs from the stored 0, so a missing key cannot pass for a sound that
    // was switched off.
    EXPECT_EQ(Preferences::GetInt("SoundState", -1), 0);
    EXPECT_EQ(Preferences::GetInt("MusicState", -1), 2);
    EXPECT_EQ(Preferences::GetInt("SpinWheelKey", -1), 3);
    EXPECT_EQ(Preferences::GetInt("Lives", -1), 4);
    EXPECT_EQ(Preferences::GetString("AdPlacement"), "revive");
    EXPECT_EQ(Preferences::GetString("TaichiValuePrefKey"), "0.125");
    EXPECT_EQ(Preferences::GetInt("SpinWheelUsedKey", -1), 1);
    EXPECT_EQ(Preferences::GetInt("SavedItem4", -1), 1);
    EXPECT_TRUE(GlobalPrefs::IsItemSaved(4));
    GlobalPrefs::DeleteItem(4);
    // Deleting an item writes 0 and keeps the key; were the key gone, the fallback -1 would come
    // back.
    EXPECT_EQ(Preferences::GetInt("SavedItem4", -1), 0);
    EXPECT_FALSE(GlobalPrefs::IsItemSaved(4));

    Preferences::SetInt("SpinWheelUsedKey", 2);  // flags are true only at exactly 1
    EXPECT_FALSE(GlobalPrefs::SpinWheelUsed());
    GlobalPrefs::SetLastVisitDate("");
    EXPECT_TRUE(GlobalPrefs::HasLastVisitDate());  // even the empty text counts
    GlobalPrefs::DeletePref("LastVisitDate");
    EXPECT_FALSE(GlobalPrefs::HasLastVisitDate());
    // The 0 set earlier under this key is replaced by a float, and the getter answers with its
    // default 1, neither the old value nor the converted one.
    Preferences::SetFloat("SoundState", 0.0f);  // of another type: the default
    EXPECT_EQ(GlobalPrefs::Sound(), 1);
}

}  // namespace
