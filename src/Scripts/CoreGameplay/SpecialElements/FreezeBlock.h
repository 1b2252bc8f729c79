#pragma once

#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

/// A block in an ice shell that melts a step with each completed block. This holds the flag that the magnet and the
/// finger input read; the shell, its melting and its refusal to move arrive with the frozen blocks.
class FreezeBlock : public BaseBlock {
public:
    /// Still frozen.
    bool IsFreeze() const { return _isFreeze; }

protected:
    bool _isFreeze = false;
};
