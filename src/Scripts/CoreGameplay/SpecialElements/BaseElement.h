#pragma once

#include "Platform/Scene/Component.h"

/// Something a block carries that acts when its carrier leaves the board.
class BaseElement : public Component {
public:
    virtual void Use() = 0;
};
