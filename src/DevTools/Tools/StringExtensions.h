#pragma once

#include <string>
#include <string_view>

namespace Kestrun::Tools::StringExtensions {

/// "remove_ads-bundle" -> "Remove_Ads_Bundle": underscores and hyphens become word breaks, each word is capitalised
/// and the rest lower-cased, and blanks become underscores. Empty for an empty or blank input. Digits belong to their
/// word ("bundle2x" -> "Bundle2x"), while a letter after one starts a word ("1st" -> "1St"), as reports always had it.
std::string ToTitleCaseWithUnderscores(std::string_view input);

}  // namespace Kestrun::Tools::StringExtensions
