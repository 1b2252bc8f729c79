#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Component.h"

/// Holds its node's body to another body (or, without one, to where it stands) about an axis through `anchor`.
///
/// Nothing solves a hinge: a held body stands as its kinematic switch keeps it, and a joint lets go by being
/// destroyed. What counts the joints that still hold a body (as a screwed part does) reads them off its node.
class HingeJoint : public Component {
public:
    /// The other body; none holds to the world.
    Handle<Rigidbody> connectedBody;
    /// In the node's local space.
    Vec3 anchor{0};
    Vec3 axis{1, 0, 0};
    /// The force that would tear it, kept for the game's settings.
    float breakForce = 1e30f;
    float breakTorque = 1e30f;
};
