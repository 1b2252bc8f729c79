#pragma once

#include <string_view>
#include <vector>

/// The pieces of `text` between each `separator`, empty pieces kept: "1_;" split on ';' gives "1_" and "".
inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}
