#pragma once

#include <string_view>

/// What the kit's views and menu scene read from modules that are not part of this build yet, one function each,
/// so that each becomes a single call to its owner when that module arrives. Each already reads the same stored
/// value or platform fact that its owner will.
namespace KitSeams {

/// Whether adverts are removed: the advert state's "REMOVE_ADS", else its "REMOVE_ADS_TIME", is 1.
bool AdsRemoved();
/// The player's current level, from the save file (1 for a new player).
int CurrentLevel();
/// Whether any network is reachable.
bool IsInternetAvailable();
/// Notes the kind of device at the start of the menu scene.
void InitializeUtility();
/// The level scene, loaded on top of the menu scene.
inline constexpr std::string_view kGameScene = "Game";

}  // namespace KitSeams
