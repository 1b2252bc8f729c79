#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BaseScrew;
#include "Platform/Physics/HingeJoint.h"

/// What a port held once: a screw and its joint. Nothing reads it.
class ScrewPort : public Component {
public:
    Handle<BaseScrew> screw;
    Handle<HingeJoint> joint;
};
