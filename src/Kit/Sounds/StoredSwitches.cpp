#include "Kit/Sounds/StoredSwitches.h"

#include "Scripts/Utility/GlobalPrefs.h"

namespace StoredSwitches {

int Sound() { return GlobalPrefs::Sound(); }
int Music() { return GlobalPrefs::Music(); }

bool SettingMusic() { return standIns().settingMusic; }
bool SettingSound() { return standIns().settingSound; }
Event<>& SettingLoaded() { return standIns().settingLoaded; }

bool RunVibrate() { return standIns().runVibrate; }

StandIns& standIns() {
    static StandIns values;
    return values;
}

}  // namespace StoredSwitches
