/*
 * Turns UTF-8 text with optional markup into a flat list of characters that each carry their full
 * style. Parse decodes the text to code points, hands whatever stands between angle brackets to
 * ApplyTag, and gives each remaining character the style on top of a stack. Opening tags push a
 * changed copy of that style and closing tags pop it. The UTF-8 helpers work on their own as well.
 */
#include "Platform/UI/RichText.h"

#include <charconv>
#include <map>

namespace {
// One level of nesting. It holds the complete style rather than the change, so a pop brings back
// everything at once.
struct Style {
    FontWeight weight;
    float size;
    Vec4 color;
    bool hasColor;
};

bool ParseHexColor(std::string_view hex, Vec4& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // The whole string has to be digits: "12zz34" stops early at the first z and is refused.
    if (error != std::errc() || end != hex.data() + hex.size()) return false;
    // Adds full opacity, so both lengths unpack alike: ff8000 becomes ff8000ff, which gives about
    // (1, 0.5, 0, 1).
    if (hex.size() == 6) value = value << 8 | 0xff;
    out = Vec4(float(value >> 24 & 0xff), float(value >> 16 & 0xff), float(value >> 8 & 0xff), float(value & 0xff)) /
          255.f;
    return true;
}

bool ParseColor(std::string_view text, Vec4& out) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1), out);
    static const std::map<std::string_view, Vec4> kNamed = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"clear", {0, 0, 0, 0}},
    };
    auto it = kNamed.find(text);
    if (it == kNamed.end()) return false;
    out = it->second;
    return true;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

/// Applies one tag to the style stack; false when it is not a tag this reader knows.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack, RichText& out, float baseSize) {
    const Style current = stack.back();
    if (tag == "/size" || tag == "/color" || tag == "/b") {
        // A closing tag takes off the latest style whatever opened it, so tags have to nest. The
        // base style is never popped, which keeps stack.back() valid.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    // Reported as known so that the tag vanishes from the text, with no style pushed or popped.
    if (tag == "i" || tag == "/i" || tag == "u" || tag == "/u") return true;
    if (tag == "b") {
        stack.push_back({Font::Heavier(current.weight), current.size, current.color, current.hasColor});
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view value = Unquote(tag.substr(5));
        const bool percent = value.ends_with('%');
        if (percent) value.remove_suffix(1);
        float number = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size()) return false;
        // A percentage refers to the base size, not the enclosing one: with base 40, <size=50%>
        // inside <size=80> gives 20.
        stack.push_back(
            {current.weight, percent ? baseSize * number / 100.f : number, current.color, current.hasColor});
        return true;
    }
    if (tag.starts_with("color=")) {
        Vec4 color;
        if (!ParseColor(Unquote(tag.substr(6)), color)) return false;
        stack.push_back({current.weight, current.size, color, true});
        return true;
    }
    if (tag.starts_with("sprite")) {
        std::string_view rest = tag.substr(6);
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.starts_with("name="))
            rest.remove_prefix(5);
        else if (rest.starts_with('='))
            rest.remove_prefix(1);
        else
            return false;
        const Sprite* sprite = Sprites::Find(Unquote(rest));
        // An unregistered name makes the tag show as written.
        if (!sprite) return false;
        out.sprites.push_back(*sprite);
        // The object replacement character stands in for the sprite, so it takes one entry in
        // `chars`. The index is read after the push, hence the minus one.
        out.chars.push_back(
            {U'\uFFFC', current.weight, current.size, current.color, current.hasColor, int(out.sprites.size()) - 1});
        return true;
    }
    return false;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an impossible lead.
        const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1f, 0x0f or 0x07 for two, three
        // or four bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = U+00E9.
        char32_t c = length == 1 ? b : b & (0x7f >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            valid &= (next & 0xc0) == 0x80;
            c = c << 6 | (next & 0x3f);
        }
        out.push_back(valid ? c : U'\uFFFD');
        // After a broken sequence only one byte is skipped, so a good character right behind it is
        // still read.
        i += valid ? length : 1;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xc0 | c >> 6));
        out.push_back(char(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: its top four bits, then two groups of six.
        out.push_back(char(0xe0 | c >> 12));
        out.push_back(char(0x80 | (c >> 6 & 0x3f)));
        out.push_back(char(0x80 | (c & 0x3f)));
    } else {
        out.push_back(char(0xf0 | c >> 18));
        out.push_back(char(0x80 | (c >> 12 & 0x3f)));
        out.push_back(char(0x80 | (c >> 6 & 0x3f)));
        out.push_back(char(0x80 | (c & 0x3f)));
    }
}

size_t Utf8Prefix(std::string_view utf8, size_t count) {
    size_t i = 0;
    while (i < utf8.size() && count > 0) {
        // Steps over a lead byte and then its continuation bytes, so the cut never splits a
        // character. A count beyond the text's end gives its full length.
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xc0) == 0x80) ++i;
        --count;
    }
    return i;
}

RichText RichText::Parse(std::string_view utf8, FontWeight weight, float size, bool markup) {
    RichText out;
    const std::u32string codes = DecodeUtf8(utf8);
    // The base style has hasColor false, so its white is only a filler until a colour tag is read.
    std::vector<Style> stack = {{weight, size, Vec4(1), false}};
    for (size_t i = 0; i < codes.size(); ++i) {
        if (markup && codes[i] == U'<') {
            // With no closing bracket, or a tag ApplyTag refuses, the bracket falls through and is
            // added as an ordinary character.
            const size_t close = codes.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k) AppendUtf8(tag, codes[k]);
                if (ApplyTag(tag, stack, out, size)) {
                    i = close;
                    continue;
                }
            }
        }
        const Style& s = stack.back();
        out.chars.push_back({codes[i], s.weight, s.size, s.color, s.hasColor, -1});
    }
    return out;
}
