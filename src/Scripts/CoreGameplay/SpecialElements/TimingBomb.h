#pragma once

#include "Platform/Scene/Component.h"

/// Marks the timing bomb a block carries; the block hides it when it leaves or is struck. Its countdown arrives with
/// the timing bombs.
class TimingBomb : public Component {};
