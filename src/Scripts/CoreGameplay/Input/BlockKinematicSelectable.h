#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Input/FingerSelectable.h"

class BlockServiceLocator;
class FingerDragBody;
class Rigidbody;

/// The game's side of picking up a block: the block stays kinematic until its own first movement step lets it go,
/// shows its outline while held with a light buzz, and lands with a sound. It sets the block's finger drag to follow
/// only the finger that holds this block, firmly.
class BlockKinematicSelectable : public FingerSelectable {
public:
    /// How firmly the held block follows the finger (see FingerDragBody).
    static constexpr float kDragDamping = 75;

    /// Makes the block's body kinematic, when it has one.
    void UpdateKinematicState();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnSelected(int fingerId) override;
    void OnDeselected() override;

private:
    Handle<FingerDragBody> _drag;
    Handle<Rigidbody> _rigidbody;
    Handle<BlockServiceLocator> blockServiceLocator;
};
