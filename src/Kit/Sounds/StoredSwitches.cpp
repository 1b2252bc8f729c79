#include "Kit/Sounds/StoredSwitches.h"

#include "Platform/Storage/Preferences.h"

namespace StoredSwitches {

int Sound() { return Preferences::GetInt("SoundState", 1); }
int Music() { return Preferences::GetInt("MusicState", 1); }

bool SettingMusic() { return standIns().settingMusic; }
bool SettingSound() { return standIns().settingSound; }
Event<>& SettingLoaded() { return standIns().settingLoaded; }

bool RunVibrate() { return standIns().runVibrate; }
bool Vibration() { return standIns().vibration; }
void SetVibration(bool on) { standIns().vibration = on; }

StandIns& standIns() {
    static StandIns values;
    return values;
}

}  // namespace StoredSwitches
