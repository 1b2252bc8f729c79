#pragma once

#include "Platform/Scene/Component.h"

/// Marks the star decoration of a block; the block shows or hides it.
class BlockStars : public Component {};
