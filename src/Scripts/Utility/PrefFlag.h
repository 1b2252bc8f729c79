#pragma once

#include <string_view>

#include "Platform/Storage/Preferences.h"

/// A yes-or-no setting in the engine's preferences, kept as an int: 1 for yes and 0 for no. Only an exact 1 reads as
/// yes, so a missing key, a 2 or an entry of another type all read as no.
namespace PrefFlag {

inline bool Get(std::string_view key) { return Preferences::GetInt(key, 0) == 1; }
inline void Set(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

}  // namespace PrefFlag
