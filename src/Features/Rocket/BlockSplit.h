#pragma once

#include "Platform/Scene/Component.h"

/// Marks a block that a rocket can split; an inner block that takes its outer block's place switches it on. The
/// split arrives with the rocket.
class BlockSplit : public Component {};
