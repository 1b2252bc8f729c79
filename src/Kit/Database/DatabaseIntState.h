#pragma once

#include <string>
#include <utility>

#include "Kit/Database/DatabaseManager.h"

/// One int entry of the scrambled store, under a key fixed when it is made.
class DatabaseIntState {
public:
    explicit DatabaseIntState(std::string key) : _key(std::move(key)) {}

    /// The stored int, or `defaultValue` when there is none.
    int GetState(int defaultValue) const { return DatabaseManager::GetInt(_key, defaultValue); }
    /// Stores the int.
    void SetState(int value) const { DatabaseManager::SetInt(_key, value); }
    /// Deletes the entry.
    void RemoveState() const { DatabaseManager::RemoveKey(_key); }

private:
    const std::string _key;
};
