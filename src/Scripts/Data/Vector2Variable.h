#pragma once

#include <string>

#include "Platform/Core/Fields.h"
#include "Platform/Core/Math.h"

/// A 2D vector shared as a data asset: the canvas measures that views place their widgets by. Its users write the
/// value directly; it can also be loaded and saved under its key.
class Vector2Variable {
public:
    Vec2 value{0};
    bool isSave = false;  // kept with the asset; saving is up to its users
    std::string saveKey;

    Vec2 Value() const { return value; }
    void SetValue(Vec2 newValue) { value = newValue; }

    /// Takes the value saved under the key; (0, 0) when nothing is saved.
    void Load();
    /// Saves the value under the key, in one attempt that may fail unseen.
    void Save() const;
    void Save(const std::string& key) const;

    NAMED_FIELDS(Vector2Variable, value, isSave, saveKey)
};
