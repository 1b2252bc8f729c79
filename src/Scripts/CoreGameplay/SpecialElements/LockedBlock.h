#pragma once

#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

/// A block chained shut until its keys arrive. This holds the flag that the magnet and the finger input read; the
/// lock and its keys arrive with the locked blocks.
class LockedBlock : public BaseBlock {
public:
    /// Still locked.
    bool IsLocked() const { return _isLocked; }

protected:
    bool _isLocked = false;
};
