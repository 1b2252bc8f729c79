#pragma once

class Tracked;

/// What the views that stop or leave a running level (pause, retry, revive, level fail) ask and do alike: whether a
/// life, the loadout or a win streak is at stake, and the replay itself.
namespace LevelRetry {

/// Takes one life; true when it was taken or lives are infinite.
bool UseOneLife();
/// At least one life is left, or lives are infinite.
bool HasLife();
/// The pre-level loadout is running; false while nothing answers (the loadout is not in this scene).
bool IsLoadoutActive();
/// A win streak is running and above 0, so that losing the level would end it.
bool IsStreakAtStake();
/// The current level is at or past the remote menu start level, from where a lost level leads back to the menu.
bool IsAtOrPastMenuStart();
/// A level is open over the menu (more than one scene is loaded).
bool IsLevelOpen();

/// Restarts the level in place: the lives display refreshes, the loader replays the level and the retry is
/// reported.
void ReplayInPlace();

/// An owner that lives for the whole run, for delayed work that must outlive a hidden view or an unloaded level.
Tracked& RunOwner();

}  // namespace LevelRetry
