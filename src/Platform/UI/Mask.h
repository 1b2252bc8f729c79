#pragma once

#include "Platform/Scene/Component.h"

/// Clips everything below its node to the node's rectangle, for drawing and for pointers alike.
class RectMask : public Component {};

/// Clips everything below its node to the node's rectangle, and may hide its own graphic (the shape that shows
/// where the clip is). Clipping follows the rectangle's bounds on screen.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};
