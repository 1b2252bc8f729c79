#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Core/Data.h"

/// The one door through which the data assets reach the player's save file, each value under its save key. A load
/// gives the fallback when nothing fitting is stored.
///
/// The save file itself is not wired in yet: until it is, values are kept as their JSON text in memory for the run,
/// in the form the file will hold them, so a type that cannot be stored fails here already.
namespace SavedValues {

namespace detail {
inline std::map<std::string, std::string, std::less<>>& Store() {
    static std::map<std::string, std::string, std::less<>> store;
    return store;
}
}  // namespace detail

/// The value saved under `key`, or `fallback`.
template <class T>
T Load(std::string_view key, T fallback) {
    const auto found = detail::Store().find(key);
    if (found == detail::Store().end()) return fallback;
    const DataDocument document = DataDocument::Parse(found->second, std::string(key));
    T value = fallback;
    if (!document.IsValid() || !ReadData(document.Root(), value)) return fallback;
    return value;
}

/// Saves `value` under `key`.
template <class T>
void Save(std::string_view key, const T& value) {
    DataWriter writer;
    WriteData(writer, value);
    detail::Store().insert_or_assign(std::string(key), writer.Dump());
}

/// Saves `value` under `key` in a single attempt whose failure is dropped, for values that may simply go unsaved.
template <class T>
void SaveOnce(std::string_view key, const T& value) {
    Save(key, value);
}

}  // namespace SavedValues
