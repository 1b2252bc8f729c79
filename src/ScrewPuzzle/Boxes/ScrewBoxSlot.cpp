/*
 * Marks a slot as taken by a screw and, once a screw settles in a box's last slot, announces the
 * box by its parent's instance id.
 */
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"

#include "Platform/Scene/Node.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"

void ScrewBoxSlot::CompleteFill() {
    if (isScrewPort || node().SiblingIndex() != kLastSlotIndex || !node().Parent()) return;
    screwBoxCompleteEvent.Invoke(InstanceId(*node().Parent()));
}

void ScrewBoxSlot::Fill(BaseScrew* screw) {
    Screw = screw;
    IsFilled = true;
}
