#include "DevTools/Tools/StringExtensions.h"

#include <algorithm>

namespace Kestrun::Tools::StringExtensions {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (unsigned char)c >= 0x80; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

/// Capitalises the first letter of each word and lower-cases the rest. A word starts at a letter and runs over
/// letters, digits and apostrophes; anything else (blanks, punctuation, symbols) ends it.
std::string TitleCase(std::string text) {
    size_t i = 0;
    while (i < text.size()) {
        if (!IsLetter(text[i])) {
            ++i;
            continue;
        }
        text[i] = Upper(text[i]);
        for (++i; i < text.size() && (IsLetter(text[i]) || IsDigit(text[i]) || text[i] == '\''); ++i)
            text[i] = Lower(text[i]);
    }
    return text;
}

}  // namespace

std::string ToTitleCaseWithUnderscores(std::string_view input) {
    if (std::all_of(input.begin(), input.end(), IsBlank)) return {};
    std::string text(input);
    std::replace(text.begin(), text.end(), '_', ' ');
    std::replace(text.begin(), text.end(), '-', ' ');
    std::transform(text.begin(), text.end(), text.begin(), Lower);
    text = TitleCase(std::move(text));
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

}  // namespace Kestrun::Tools::StringExtensions
