#pragma once

#include <string>

#include "Platform/Core/Fields.h"

/// A whole number shared as a data asset: everyone holding the asset sees the same value at once, and it can be
/// loaded from and saved to the save file under its key. The current level is one ("Current Level").
class IntVariable {
public:
    int value = 0;
    bool isSave = false;  // kept with the asset; saving is up to its users
    std::string saveKey;

    int Value() const { return value; }
    void SetValue(int newValue) { value = newValue; }

    /// Takes the value saved under the key; 1 when nothing is saved, the first level's number.
    void Load();
    /// Saves the value under the key.
    void Save() const;
    /// Saves the value under `key` instead.
    void Save(const std::string& key) const;
    /// Saves the value under the key; done when it returns.
    void SaveAsync() const { Save(); }

    static constexpr int kUnsavedValue = 1;

    NAMED_FIELDS(IntVariable, value, isSave, saveKey)
};
