#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8 and 16-bit text that lose nothing.
///
/// Stored text is 16-bit units of any value, lone surrogates included (the game's scrambled values are such text).
/// ToUtf8 writes a lone surrogate as the three bytes its code point would take, and FromUtf8 reads those back, so
/// any 16-bit text survives a trip through UTF-8. Bytes that are not UTF-8 at all read as U+FFFD.
namespace Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// True when every surrogate is part of a pair, so the text is plain Unicode.
bool IsWellFormed(std::u16string_view text);

}  // namespace Utf16
