#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Key;
class WorldText;

/// A lock standing on its own: it takes every key that is let go, as a locked block does, and counts it down, but
/// opens nothing.
class BlockLock : public Component {
public:
    Handle<WorldText> remainingKeyToUnlockText;
    int remainingKeyToUnlock = 0;

    /// Flies the key into the lock and counts it.
    void UnlockWithAKey(Key* key);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
