#pragma once

#include <string>
#include <string_view>

/// Functions on texts.
struct StringUtil {
    /// Puts a space before every capital letter (A to Z) but a leading one: "BlockSplit" becomes "Block Split".
    static std::string AddSpaceBeforeUppercase(std::string_view input) {
        std::string output;
        for (char c : input) {
            if (c >= 'A' && c <= 'Z' && !output.empty()) output += ' ';
            output += c;
        }
        return output;
    }
};
