#pragma once

#include "Platform/Scene/Component.h"

/// A blocker that hops clockwise from gate to gate, each time a block is completed; no block leaves through the gate
/// it stands at. Its hops arrive with the gates; the exit test needs only to know it is there.
class JumpingBarricade : public Component {};
