#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/FailState.h"

/// Marks the timing bomb a block carries; the block hides it when it leaves or is struck. Its countdown arrives with
/// the timing bombs.
class TimingBomb : public Component {
public:
    /// A bomb went off: the level is lost.
    static inline Event<FailState> loseLevelEvent;
};
