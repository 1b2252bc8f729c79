/*
 * Follows the settings between the object in memory, the saved record and the static haptics
 * switch. A setter changes the object and writes the whole record at once, so whatever the object
 * holds replaces what was saved. Loading goes the other way but leaves two fields alone, and both
 * loading and the vibration setter update the switch.
 */
#include <gtest/gtest.h>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Data.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SavedValues.h"

namespace {

// Reads the record afresh at each call, so a check sees what was stored and not what a settings
// object remembers.
GameSettingRecord Saved() { return SavedValues::Load(GameConstants::GAME_SETTING, GameSettingRecord{}); }

TEST(GameSettingTest, AFirstStartHasMusicSoundAndVibrationOnInEnglish) {
    // The name passed in does not become the current language, which is still English after a load
    // with nothing saved.
    GameSetting settings("Japanese");
    ASSERT_TRUE(settings.LoadAsync());
    EXPECT_TRUE(settings.IsTurnOnBackgroundMusic());
    EXPECT_TRUE(settings.IsTurnOnSound());
    EXPECT_TRUE(settings.IsVibrate());
    EXPECT_FALSE(settings.AllowNotifications());
    EXPECT_EQ(settings.CurrentLanguage(), "English");
}

TEST(GameSettingTest, EverySetterRewritesTheWholeRecordEvenWithTheSameValue) {
    GameSetting settings;
    // Saved but never loaded into the object, so the setter below writes the object's defaults
    // over it: German becomes English and the music comes back on. Code that calls a setter before
    // loading loses the player's choices in the same way.
    SavedValues::Save(GameConstants::GAME_SETTING, GameSettingRecord{false, false, true, false, false, "German"});
    settings.SetIsTurnOnSound(true);  // already true
    const GameSettingRecord saved = Saved();
    EXPECT_TRUE(saved.IsTurnOnSound);
    EXPECT_TRUE(saved.IsTurnOnBackgroundMusic);
    EXPECT_EQ(saved.CurrentLanguage, "English");

    settings.SetCurrentLanguage("Italian");
    settings.SetIsTurnOnBackgroundMusic(false);
    settings.SetAllowNotifications(true);
    EXPECT_EQ(Saved().CurrentLanguage, "Italian");
    EXPECT_FALSE(Saved().IsTurnOnBackgroundMusic);
    EXPECT_TRUE(Saved().AllowNotifications);

    // The saved form names the settings' properties.
    DataWriter writer;
    // Compares the full text, so the names, their capitals and their order are all fixed; a
    // renamed field would no longer match records already saved.
    WriteData(writer, GameSetting().ToRecord());
    EXPECT_EQ(writer.Dump(), R"({"IsDebug":false,"IsTurnOnBackgroundMusic":true,"AllowNotifications":false,)"
                             R"("IsTurnOnSound":true,"IsVibrate":true,"CurrentLanguage":"English"})");
}

TEST(GameSettingTest, LoadingTakesTheSavedSwitchesButNotDebugOrNotifications) {
    GameSetting settings;
    // The debug flag comes from the settings' own data file, where its name starts with a small
    // letter, unlike in the saved record.
    auto document = DataDocument::Parse(R"({"isDebug": true})", "GameSetting.json");
    ReadData(document.Root(), settings);
    // The record disagrees with the object on debug (false against true) and on notifications
    // (true against false), so the checks below show that neither is taken over.
    SavedValues::Save(GameConstants::GAME_SETTING, GameSettingRecord{false, false, true, false, false, "French"});

    ASSERT_TRUE(settings.LoadAsync());
    EXPECT_TRUE(settings.IsDebug());
    EXPECT_FALSE(settings.AllowNotifications());
    EXPECT_FALSE(settings.IsTurnOnBackgroundMusic());
    EXPECT_FALSE(settings.IsTurnOnSound());
    EXPECT_FALSE(settings.IsVibrate());
    EXPECT_EQ(settings.CurrentLanguage(), "French");
}

TEST(GameSettingTest, TheRunsHapticsSwitchFollowsTheVibrationSetting) {
    EXPECT_TRUE(GamePersistentVariable::IsVibrate);  // before the settings load
    GameSetting settings;
    // Vibration is the one switch stored as off, so the static switch can only have followed that
    // field.
    SavedValues::Save(GameConstants::GAME_SETTING, GameSettingRecord{false, true, false, true, false, "English"});
    settings.LoadAsync();
    EXPECT_FALSE(GamePersistentVariable::IsVibrate) << "at load";

    // Goes on, off and on again, so both directions are seen and the static switch is left on at
    // the end.
    for (bool on : {true, false, true}) {
        settings.SetIsVibrate(on);  // whichever view's toggle
        EXPECT_EQ(GamePersistentVariable::IsVibrate, on);
        EXPECT_EQ(Saved().IsVibrate, on);
    }
}

}  // namespace
