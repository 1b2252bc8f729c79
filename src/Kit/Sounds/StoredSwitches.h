#pragma once

#include "Kit/ObserverSystem/Event.h"

/// Where the sound and haptic services read the player's switches. Each switch lives in a store of its own (the
/// preferences facade, the settings record, the run-time globals, the scrambled store); each function here is the one
/// line that reads or writes it, so a store plugs in by changing its line alone.
///
/// Until a store is in the build, its line answers what that store holds on a fresh install, from the stand-ins at
/// the end of this file.
namespace StoredSwitches {

/// The stored sound setting (preference int "SoundState", 1 on a fresh install): effects play only while it is not 0.
int Sound();
/// The stored music setting (preference int "MusicState", 1 on a fresh install).
int Music();

/// The settings record's music switch.
bool SettingMusic();
/// The settings record's sound-effect switch.
bool SettingSound();
/// Raised once the settings record has been loaded.
Event<>& SettingLoaded();

/// The run's haptics switch: true at every start until a pause-view toggle sets it.
bool RunVibrate();
/// The kit's vibration switch in the scrambled store (key "Vibration", true when absent).
bool Vibration();
void SetVibration(bool on);

/// What the lines above read while their stores are not in the build; tests set them as those stores would be set.
struct StandIns {
    bool settingMusic = true;
    bool settingSound = true;
    Event<> settingLoaded;
    bool runVibrate = true;
    bool vibration = true;
};
StandIns& standIns();

}  // namespace StoredSwitches
