#pragma once

#include <string_view>

#include "Scripts/Utility/DataUtility.h"

/// The one door through which the data assets reach the player's save file, each value under its save key. A load
/// gives the fallback when nothing fitting is stored.
namespace SavedValues {

/// The value saved under `key`, or `fallback`.
template <class T>
T Load(std::string_view key, T fallback) {
    return DataUtility::Load(key, std::move(fallback));
}

/// Saves `value` under `key`, with the save file's retries; a failure is logged there.
template <class T>
void Save(std::string_view key, const T& value) {
    DataUtility::SaveAsync(key, value);
}

/// Saves `value` under `key` in a single attempt whose failure is dropped, for values that may simply go unsaved.
template <class T>
void SaveOnce(std::string_view key, const T& value) {
    DataUtility::SaveWithReferenceLoopHandling(key, value);
}

}  // namespace SavedValues
