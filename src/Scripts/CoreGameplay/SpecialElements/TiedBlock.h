#pragma once

#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

/// A block held by ropes until scissors cut them. This holds the flag that the magnet, the finger input and the
/// rocket read; the ropes and their cutting arrive with the tied blocks.
class TiedBlock : public BaseBlock {
public:
    /// Still tied.
    bool IsTied() const { return _isTied; }

protected:
    bool _isTied = false;
};
