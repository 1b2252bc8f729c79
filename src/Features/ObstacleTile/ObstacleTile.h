#pragma once

#include "Platform/Scene/Component.h"

/// A coloured barrier that a board tile carries and that rises out of the board in front of blocks of other colours.
/// The tile shows or hides it; its rising and lying down arrive with the obstacle tiles.
class ObstacleTile : public Component {};
