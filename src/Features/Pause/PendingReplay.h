#pragma once

#include "Platform/Scene/Component.h"

/// The level's side of a replay that waited for lives: a retry without lives sends the player to the lives view
/// with GamePersistentVariable::isPendingReplay set, and a refill there raises OnRunPendingReplayCommandEvent. That
/// replay then happens here, for one life, as the retry would have done. The flag means "a replay waits", so any
/// replay clears it, and so does leaving the level (the road home).
///
/// It lives in the level scene, so a refill made in the menu never replays a level that is gone.
class PendingReplay : public Component {
public:
    /// Runs the waiting replay for one life; nothing when no life can be taken.
    void RunPendingReplay();
    /// A replay has started: nothing waits any more.
    void ClearPending();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
