/*
 * Keeps the player's settings in fields and copies them to and from one saved record. A setter
 * changes its field first and saves second, because saving builds the record from the fields as
 * they stand.
 */
#include "Scripts/Data/GameSetting.h"

#include <exception>

#include "Platform/Core/Log.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/SavedValues.h"

void GameSetting::SetIsTurnOnBackgroundMusic(bool on) {
    isTurnOnBackgroundMusic = on;
    Save();
}

void GameSetting::SetIsTurnOnSound(bool on) {
    isTurnOnSound = on;
    Save();
}

void GameSetting::SetIsVibrate(bool on) {
    isVibrate = on;
    GamePersistentVariable::IsVibrate = on;
    Save();
}

void GameSetting::SetAllowNotifications(bool allow) {
    allowNotifications = allow;
    Save();
}

void GameSetting::SetCurrentLanguage(std::string language) {
    currentLanguage = std::move(language);
    Save();
}

void GameSetting::Save() const { SavedValues::Save(GameConstants::GAME_SETTING, ToRecord()); }

bool GameSetting::LoadAsync() {
    GameSettingRecord saved;
    try {
        // Loading into a local first means an exception leaves the fields as they were.
        saved = SavedValues::Load(GameConstants::GAME_SETTING, GameSettingRecord{});
    } catch (const std::exception& failure) {
        Log::Error("The game settings could not be loaded: {}", failure.what());
        return false;
    }
    currentLanguage = saved.CurrentLanguage;
    isTurnOnBackgroundMusic = saved.IsTurnOnBackgroundMusic;
    isTurnOnSound = saved.IsTurnOnSound;
    isVibrate = saved.IsVibrate;
    GamePersistentVariable::IsVibrate = isVibrate;
    return true;
}

// The values are matched by position, so they follow GameSettingRecord's order, not this class's:
// notifications come before sound. Swapping two of these bools would still compile.
GameSettingRecord GameSetting::ToRecord() const {
    return {isDebug, isTurnOnBackgroundMusic, allowNotifications, isTurnOnSound, isVibrate, currentLanguage};
}
