#include "Kit/Haptics/HapticState.h"

#include "Kit/Sounds/StoredSwitches.h"

bool HapticState::GetHapticState() { return StoredSwitches::Vibration(); }
void HapticState::SetHapticState(bool on) { StoredSwitches::SetVibration(on); }
