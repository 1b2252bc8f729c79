/*
 * Runs a table of identifiers through one converter and compares each result exactly, printing the
 * input on a mismatch.
 */
#include <gtest/gtest.h>

#include "DevTools/Tools/StringExtensions.h"

namespace {

TEST(StringExtensionsTest, ProductIdsBecomeTitleCaseWordsJoinedByUnderscores) {
    // A letter after a leading digit is still capitalised (1St), one after a digit inside a word
    // is not (2x).
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"remove_ads-bundle", "Remove_Ads_Bundle"},
        {"REMOVE_ADS", "Remove_Ads"},
        {"coins_pack_1000", "Coins_Pack_1000"},
        {"bundle2x", "Bundle2x"},
        {"1st_offer", "1St_Offer"},
        {"com.studio.starter_pack", "Com.Studio.Starter_Pack"},
        {"don't-stop", "Don't_Stop"},
        {"a__b", "A__B"},
        {" lead", "_Lead"},
        {"", ""},
        {"  ", ""},
        {"\t\n", ""},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Kestrun::Tools::StringExtensions::ToTitleCaseWithUnderscores(input), expected) << input;
}

}  // namespace
