#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class LockedBlock;

/// A key that rides on a block. When its carrier leaves the board the key is let go and announces itself; every
/// lock in the level (each locked block still locked, and each separate lock) flies it to itself and counts it.
class Key : public Component {
public:
    /// A key was let go by its carrier.
    static inline Event<Key*> unlockWithKeyEvent;

    /// Not read: a key goes to every lock.
    Handle<LockedBlock> lockedBlock;

    /// Announces the key to the locks.
    void Unlock() { unlockWithKeyEvent.Invoke(this); }

protected:
    void OnCreate() override;
};
