/*
 * When a collider enters the trigger, looks for an IObjectPart among its node's components and
 * announces that node's instance id once, ignoring other colliders.
 */
#include "ScrewPuzzle/Parts/ObjectPartHolder.h"

#include "Platform/Physics/Collider.h"
#include "ScrewPuzzle/Parts/IObjectPart.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"

void ObjectPartHolder::OnTriggerEnter(Collider& other) {
    for (const auto& component : other.node().Components())
        if (dynamic_cast<IObjectPart*>(component.get())) {
            dissolveObjectPartEvent.Invoke(InstanceId(other.node()));
            return;
        }
}
