#pragma once

#include "Platform/UI/Graphic.h"

/// A slice of the wheel's disc: the sector of the circle inscribed in its rectangle, from the top, turning clockwise
/// by `sweep` degrees, shading from its colour at the centre to `rimColor` at the edge.
class WheelSlice : public Graphic {
public:
    float sweep = 45;
    Vec4 rimColor{1};

    void Populate(UIMeshBuilder& mesh) override;
};
