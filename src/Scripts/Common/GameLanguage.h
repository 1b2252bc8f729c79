#pragma once

#include <string_view>

/// The bridge between the languages the settings name ("English", "French"...) and the translation tables
/// (assets/Localization/<code>.json).
namespace GameLanguage {

/// The table code of a language the settings offer ("French" gives "fr"); English's for any other name.
std::string_view CodeOf(std::string_view language);

/// Shows every text in `language` from now on; a name the settings do not offer shows English.
void Apply(std::string_view language);

}  // namespace GameLanguage
