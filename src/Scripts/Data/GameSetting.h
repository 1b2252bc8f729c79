#pragma once

#include <string>
#include <utility>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Fields.h"

/// The settings record as the save file keeps it, under "GAME_SETTING": the settings' property names as its members.
struct GameSettingRecord {
    bool IsDebug = false;
    bool IsTurnOnBackgroundMusic = true;
    bool AllowNotifications = false;
    bool IsTurnOnSound = true;
    bool IsVibrate = true;
    std::string CurrentLanguage{GameConstants::DEFAULT_LANGUAGE};

    NAMED_FIELDS(GameSettingRecord, IsDebug, IsTurnOnBackgroundMusic, AllowNotifications, IsTurnOnSound, IsVibrate,
                 CurrentLanguage)
};

/// The player's settings: music, sound effects, vibration, notifications and the display language, and the build's
/// debug switch. One instance is shared by everything that shows or applies them (the settings and pause views, the
/// sound service, the HUD). Every change is saved at once; the record raises no event of its own, the view that
/// changes a value announces it.
///
/// The run's haptics switch, GamePersistentVariable::IsVibrate, follows the vibration setting: it takes the saved
/// value when the settings load and every new value set here, whichever view sets it.
class GameSetting {
public:
    /// Music, sound and vibration on, notifications and debug off, the given language.
    explicit GameSetting(std::string defaultLanguage = std::string(GameConstants::DEFAULT_LANGUAGE))
        : currentLanguage(std::move(defaultLanguage)) {}

    /// The build's debug switch: it shows the HUD's button to the debug view. Only the asset sets it.
    bool IsDebug() const { return isDebug; }
    bool IsTurnOnBackgroundMusic() const { return isTurnOnBackgroundMusic; }
    bool IsTurnOnSound() const { return isTurnOnSound; }
    bool IsVibrate() const { return isVibrate; }
    bool AllowNotifications() const { return allowNotifications; }
    const std::string& CurrentLanguage() const { return currentLanguage; }

    // Each setter stores the value and saves the whole record, even when the value did not change.
    void SetIsTurnOnBackgroundMusic(bool on);
    void SetIsTurnOnSound(bool on);
    void SetIsVibrate(bool on);
    void SetAllowNotifications(bool allow);
    void SetCurrentLanguage(std::string language);

    /// Writes the whole record under "GAME_SETTING".
    void Save() const;
    /// Takes the saved language, music, sound and vibration (the defaults when nothing is saved); debug and
    /// notifications keep what the asset says. False, with the settings unchanged, when loading failed.
    bool LoadAsync();

    /// The record as it is saved.
    GameSettingRecord ToRecord() const;

    // The asset's stored fields; their names are its keys.
    NAMED_FIELDS(GameSetting, isDebug, isTurnOnBackgroundMusic, isTurnOnSound, isVibrate, allowNotifications,
                 currentLanguage)

private:
    bool isDebug = false;
    bool isTurnOnBackgroundMusic = true;
    bool isTurnOnSound = true;
    bool isVibrate = true;
    bool allowNotifications = false;
    std::string currentLanguage;
};
