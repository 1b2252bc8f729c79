#pragma once

#include "Platform/Scene/Component.h"

/// Marks the holder of a block's rocket targets; switched on with the block's split. The targets arrive with the
/// rocket.
class BlockTilesContainer : public Component {};
