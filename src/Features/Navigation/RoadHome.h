#pragma once

/// The one road from a level back to the game menu, which every view that leaves a level takes (the level-complete,
/// level-fail, pause, retry, revive and loadout views): the banner stops, the menu scene becomes the active one, and
/// 0.1 s later the level scene is unloaded; once it is gone every view is hidden, the game menu shows and the
/// currency bar comes back. Every road ends in the same state: nothing of the level is left subscribed or showing.
namespace RoadHome {

inline constexpr float kUnloadDelaySeconds = 0.1f;

/// Starts the road; it runs on the run's own clock, whatever view asked for it.
void ReturnToMenu();
/// A road home is under way (between the call and the menu showing).
bool IsUnderWay();

}  // namespace RoadHome
