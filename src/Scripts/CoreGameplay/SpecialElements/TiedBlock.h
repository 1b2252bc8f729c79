#pragma once

#include "Platform/Core/Handle.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

class Node;
class ParticleSystem;
class WorldText;

/// A block bound by coloured ropes that cannot move until every rope is cut: by scissors of the rope's colour that
/// another block carries out, or by the boosters. Its tag shows the ropes left. Dragged while tied it pulses.
class TiedBlock : public BaseBlock {
public:
    /// The tag that shows the count.
    Handle<Node> remainingRopeTag;
    /// Ropes still to cut.
    int remainingRope = 0;
    Handle<WorldText> remainingRopeText;
    /// Played when the last rope is cut.
    Handle<ParticleSystem> breakIceFx;

    /// Still tied.
    bool IsTied() const { return _isTied; }
    int RemainingRopes() const { return remainingRope; }

    /// One rope fewer; at none the block is free, its tag goes and its ropes vanish 0.7 s later.
    void CutRope();

    void Move(Vec2 direction) override;
    void Stop() override;

protected:
    void MoreLogicInAwake() override;

private:
    void ShowCount();

    bool _isTied = false;
    bool _isInTransition = false;
};
