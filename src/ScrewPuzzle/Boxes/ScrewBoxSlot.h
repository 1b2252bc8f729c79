#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BaseScrew;

/// One place for a screw: a slot of a box (the box's first three children) or a port of the port row.
class ScrewBoxSlot : public Component {
public:
    /// The slot whose settling screw completes its box.
    static constexpr int kLastSlotIndex = 2;

    bool isScrewPort = false;
    /// The screw it holds, or is kept for while the screw flies in.
    Handle<BaseScrew> Screw;
    bool IsFilled = false;

    /// The screw of a box's last slot has settled: the instance id of the box's object.
    static inline Event<int> screwBoxCompleteEvent;

    void Fill(BaseScrew* screw);
    /// Empties the slot; its screw reference stays.
    void Empty() { IsFilled = false; }
    /// A screw has settled here: when this is a box's last slot, the box is complete.
    void CompleteFill();
};
