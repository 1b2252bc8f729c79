#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class BlockServiceLocator;
class Rigidbody;

/// The exit test of a block: whether a gate of its colour lies right in front of it, with nothing in the way.
class BlockCollider : public Component {
public:
    Handle<BlockServiceLocator> blockServiceLocator;
    /// The way the block's box is cast by default; the exit test names its own.
    Vec3 boxCastDirection{0, 0, -1};

    /// Casts the block's box a little over half a tile along `direction` (+-x or +-z). It fails at once on a gate
    /// barrier, a jumping blocker, a block further along, a tile of another colour's gate further along, or a gate
    /// that is frozen or lacks the stars a star block needs. A gate of the block's colour is a candidate when the
    /// block's span lies strictly inside the gate's span widened to 0.63 of its size either side of its centre.
    /// With a candidate, it starts the block's exit through it and answers true. `maxDistance` is not used.
    bool CheckDisintegration(Vec3 direction, float maxDistance);

protected:
    void OnCreate() override;
    void OnDestroy() override { CommonUtil::StopAllTweens(_tweens); }

private:
    CommonUtil::TweenList _tweens;
    Handle<Rigidbody> _blockRigidbody;
};
