/*
 * Converts between UTF-8 bytes and 16-bit units by way of whole code points. FromUtf8 decodes one
 * sequence at a time and appends one or two units, while ToUtf8 joins surrogate pairs before
 * writing bytes. Surrogates pass through both directions without being rejected, and IsWellFormed
 * tells whether a text holds any unpaired ones.
 */
#include "Platform/Storage/Utf16.h"

namespace Utf16 {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHigh(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

void Append(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += char16_t(code);
    } else {
        // Above U+FFFF, the 20 bits left after the subtraction are split in two: U+1F600 leaves
        // 0xF600, which gives the pair D83D DE00.
        code -= 0x10000;
        out += char16_t(0xD800 + (code >> 10));
        out += char16_t(0xDC00 + (code & 0x3FF));
    }
}

/// Decodes one sequence at `i`, advancing it; nothing (and one byte consumed) when the bytes are not a shortest-form
/// sequence of a code point up to U+10FFFF.
bool Decode(std::string_view text, size_t& i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return false;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is read afresh:
            // C3 41 gives U+FFFD and then "A".
            ++i;
            return false;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The minimum refuses overlong forms, such as C0 80 for zero. Surrogate values are let through
    // on purpose: ED A0 80 must read back as the lone unit D800.
    if (code < minimum || code > 0x10FFFF) {
        ++i;
        return false;
    }
    i += length;
    return true;
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes, and a four-byte one
    // yields two.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code;
        if (Decode(text, i, code)) {
            Append(out, code);
        } else {
            out += kReplacement;
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // Skips the low half, which was written as part of the pair.
            ++i;
        } else {
            Append(out, unit);  // a lone surrogate keeps its own three bytes
        }
    }
    return out;
}

bool IsWellFormed(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) {
            ++i;
        } else if (IsHigh(text[i]) || IsLow(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace Utf16
