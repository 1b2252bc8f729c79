#pragma once

#include "Platform/Scene/Component.h"

/// A barrier in front of a gate that rises out of the way and drops back in turn, each time a block is completed.
/// While it stands, no block leaves through that gate. Its rising and dropping arrive with the gates; the exit test
/// needs only to know it is there.
class GateBarrier : public Component {};
