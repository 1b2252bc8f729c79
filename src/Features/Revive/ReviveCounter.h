#pragma once

#include "Platform/Scene/Component.h"

/// Counts the revives of the level being played in GamePersistentVariable::levelReviveCount, on which the revive
/// price grows: one more on each OnGetMoreTime, none again whenever a level is placed (a replay, the next level)
/// and when the level scene goes.
class ReviveCounter : public Component {
public:
    /// The coins a revive costs now: the base price plus one step for each revive already taken in this level.
    static int Price();

    void CountRevive();
    void ResetCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ResetCount(); }
};
