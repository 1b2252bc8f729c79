#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

class Key;
class Node;
class ParticleSystem;
class WorldText;

/// A block chained and padlocked until a number of keys have reached it. Keys ride on other blocks and fly here when
/// their carrier leaves; the hammer, the magnet and the rocket open it a step without a key. Dragged while locked it
/// pulses instead of moving.
class LockedBlock : public BaseBlock {
public:
    /// The padlock; its first child is the shackle.
    Handle<Node> blockLock;
    std::vector<Handle<Node>> chains;
    /// Keys still needed. A key that arrives during another's flight counts too, so it may go below 0; the block
    /// opens at the step that reaches exactly 0.
    int remainingKeyToUnlock = 0;
    Handle<WorldText> remainingKeyToUnlockText;
    /// Played when a key is counted and when the block opens.
    Handle<ParticleSystem> breakIceFx;

    /// Still locked.
    bool IsLocked() const { return _isLocked; }
    int RemainingKeys() const { return remainingKeyToUnlock; }

    /// A key let go anywhere on the board flies to the lock and counts; a key that finds the block open is hidden.
    void UnlockWithAKey(Key* key);
    /// One step without a key, for the boosters: at 0 the lock and chains drop away.
    void UnlockWithoutAKey();

    void Move(Vec2 direction) override;
    void Stop() override;

protected:
    void MoreLogicInAwake() override;
    void MoreLogicOnDestroy() override;

private:
    void KeyArrived(Key& key);
    void OpenWithKey();
    void DropAway(Node& part, float seconds);
    void ShowCount();
    void PlayFx();

    bool _isLocked = false;
    bool _isInTransition = false;
};
