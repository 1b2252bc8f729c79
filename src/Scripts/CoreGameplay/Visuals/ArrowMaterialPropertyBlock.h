#pragma once

#include "Platform/Scene/Component.h"

/// Marks the direction arrow on a block, which fades out as the block leaves. Its masking at the board's bounds
/// arrives with the colour visuals.
class ArrowMaterialPropertyBlock : public Component {};
