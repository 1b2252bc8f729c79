#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

/// A scale remembered with the object; nothing acts on it.
class MaintainScale : public Component {
public:
    Vec3 _initialScale{1};
};
