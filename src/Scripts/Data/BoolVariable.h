#pragma once

#include "Platform/Core/Fields.h"

/// A flag shared as a data asset.
class BoolVariable {
public:
    bool value = false;

    bool Value() const { return value; }
    void SetValue(bool newValue) { value = newValue; }

    NAMED_FIELDS(BoolVariable, value)
};
