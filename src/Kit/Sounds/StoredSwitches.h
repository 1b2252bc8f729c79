#pragma once

#include "Kit/ObserverSystem/Event.h"

/// Where the sound and haptic services read the player's switches. The switches live in other stores (the
/// preferences facade, the settings record, the run-time globals); each function here is the one line that reads
/// its store.
namespace StoredSwitches {

/// The stored sound setting (1 on a fresh install): effects play only while it is not 0.
int Sound();
/// The stored music setting (1 on a fresh install).
int Music();

/// The settings record's music switch.
bool SettingMusic();
/// The settings record's sound-effect switch.
bool SettingSound();
/// Raised once the game variable initialiser has loaded the settings record.
Event<>& SettingLoaded();

/// The run's haptics switch.
bool RunVibrate();

}  // namespace StoredSwitches
