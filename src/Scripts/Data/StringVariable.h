#pragma once

#include <string>
#include <utility>

#include "Platform/Core/Fields.h"

/// A text shared as a data asset.
class StringVariable {
public:
    std::string value;

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue) { value = std::move(newValue); }

    NAMED_FIELDS(StringVariable, value)
};
