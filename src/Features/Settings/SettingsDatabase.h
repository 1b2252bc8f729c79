#pragma once

#include <string_view>

/// Two switches kept in the scrambled store, on until set otherwise. The game's own settings live in GameSetting;
/// these stay for saves that hold them.
class SettingsDatabase {
public:
    static constexpr std::string_view kSoundKey = "SoundStatus";
    static constexpr std::string_view kVibrationKey = "VibrationStatus";

    static bool Sound();
    static void SetSound(bool on);
    static bool Vibration();
    static void SetVibration(bool on);
};
