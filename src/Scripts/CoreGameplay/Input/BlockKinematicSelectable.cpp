/*
 * Answers the pick-up and drop of a block with its outline, a buzz or a sound, and keeps its body
 * kinematic at both moments. OnCreate fetches the handles that OnStart and the selection callbacks
 * rely on.
 */
#include "Scripts/CoreGameplay/Input/BlockKinematicSelectable.h"

#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Input/FingerDragBody.h"
#include "Platform/Physics/Rigidbody.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"
#include "Scripts/Data/GamePersistentVariable.h"

void BlockKinematicSelectable::OnCreate() {
    _drag = Get<FingerDragBody>();
    _rigidbody = Get<Rigidbody>();
    blockServiceLocator = Get<BlockServiceLocator>();
}

void BlockKinematicSelectable::OnStart() {
    UpdateKinematicState();
    if (FingerDragBody* drag = _drag.Get()) {
        drag->requiredSelectable = this;
        drag->damping = kDragDamping;
    }
}

void BlockKinematicSelectable::UpdateKinematicState() {
    if (Rigidbody* body = _rigidbody.Get()) body->isKinematic = true;
}

void BlockKinematicSelectable::OnSelected(int /*fingerId*/) {
    UpdateKinematicState();
    // Either link to the visuals may be empty; the outline is then skipped, but the buzz still
    // follows the player's setting.
    if (BlockMaterialPropertyBlock* look =
            blockServiceLocator ? blockServiceLocator->blockMaterialPropertyBlock.Get() : nullptr)
        look->ShowOutline(true);
    if (GamePersistentVariable::IsVibrate) HapticImpact::LowHapticImpact();
}

void BlockKinematicSelectable::OnDeselected() {
    // The movement step may have released the body while it was held, so it is made kinematic
    // again and forces no longer move the dropped block.
    UpdateKinematicState();
    if (BlockMaterialPropertyBlock* look =
            blockServiceLocator ? blockServiceLocator->blockMaterialPropertyBlock.Get() : nullptr)
        look->ShowOutline(false);
    SoundsController::PlaySound(SoundType::BlockDrop);
}
