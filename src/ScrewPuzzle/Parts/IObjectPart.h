#pragma once

#include "Platform/Core/Math.h"

/// What the finger input knows of a part of the model.
class IObjectPart {
public:
    virtual ~IObjectPart() = default;
    virtual void Select() = 0;
    virtual void Break(Vec3 touchPosition) = 0;
    virtual bool IsConcave() const = 0;
};
