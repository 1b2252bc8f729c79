#pragma once

#include "Platform/Scene/Component.h"

/// Runs the replay that waited for lives: a retry without lives leaves the level waiting, and once a refill has
/// brought lives (the hub's OnRunPendingReplayCommandEvent) the level restarts, for one life. One per run, in the
/// menu scene; with no level open there is nothing to replay and nothing is spent.
class PendingReplay : public Component {
public:
    /// Spends one life and restarts the open level; nothing without a level or a life.
    void RunReplay();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
