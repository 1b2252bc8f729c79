#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Sprite.h"

/// One character of a text after its markup is read: what to draw and in which style.
struct RichChar {
    char32_t code = 0;
    FontWeight weight = FontWeight::Regular;
    float size = 0;  // canvas units
    Vec4 color{1};
    bool hasColor = false;  // false: the text's own colour
    int sprite = -1;        // an inline sprite of RichText::sprites instead of a letter
};

/// A text broken into styled characters.
///
/// Markup: <size=N> (canvas units) or <size=N%>, <color=#RRGGBB>, <color=#RRGGBBAA> or a plain colour name, <b> (a
/// heavier weight), <sprite name="coin"> (a registered sprite, one letter wide), each closed by its </tag>. Tags it
/// does not know are shown as written; <i> and <u> are dropped.
struct RichText {
    std::vector<RichChar> chars;
    std::vector<Sprite> sprites;

    static RichText Parse(std::string_view utf8, FontWeight weight, float size, bool markup);
};

/// The code points of a UTF-8 string; broken sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t c);
/// The byte length of the first `count` code points of `utf8`.
size_t Utf8Prefix(std::string_view utf8, size_t count);
