/*
 * Passes each read straight to the store that owns the switch and keeps no copy here.
 */
#include "Kit/Sounds/StoredSwitches.h"

#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace StoredSwitches {

int Sound() { return GlobalPrefs::Sound(); }
int Music() { return GlobalPrefs::Music(); }

bool SettingMusic() { return SharedAssets::GameSettings().IsTurnOnBackgroundMusic(); }
bool SettingSound() { return SharedAssets::GameSettings().IsTurnOnSound(); }
// Returned by reference, so that callers add and remove their handlers on the initialiser's own
// event.
Event<>& SettingLoaded() { return GameVariableInitializer::gameSettingLoadedEvent; }

bool RunVibrate() { return GamePersistentVariable::IsVibrate; }

}  // namespace StoredSwitches
