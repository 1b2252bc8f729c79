#pragma once

#include "Platform/Scene/Component.h"

/// Clips everything below its node to the node's rectangle, for drawing and for pointers alike.
class RectMask : public Component {};

/// Clips everything below its node to the shape of the node's graphic (a rounded panel, a disc), and may hide that
/// graphic. Pointers are clipped to the rectangle; drawing needs a stencil buffer, without which it clips to the
/// rectangle's bounds on screen alone.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};
