#pragma once

#include <algorithm>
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

/// Counts are held within this far of zero when read: a file edited or damaged to a number near the ends of `int`
/// would overflow at the first level won or the first level ahead shown. It leaves level 2000000000 as it is.
inline constexpr int kCountLimit = 2'100'000'000;

/// The count saved under `key`, or `fallback`, held within kCountLimit of zero.
inline int LoadCount(std::string_view key, int fallback) {
    return std::clamp(DataUtility::Load(key, fallback), -kCountLimit, kCountLimit);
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
