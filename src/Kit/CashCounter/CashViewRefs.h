#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Platform/UI/Text.h"

/// What the kit cash counter shows: the amount, and a glow that it puts out after a credit (optional).
class CashViewRefs : public BaseUIViewRefs {
public:
    Handle<Text> CashText;
    Handle<Node> Light;
};
