#pragma once

#include <string>
#include <vector>

class Text;

/// Texts that the small views write at run time, kept translated.
namespace KitText {

/// Shows the translation of `keyOrText` when it is a translation key (and keeps it so across a change of language),
/// and otherwise the text as it stands. Nothing for a null text.
void SetKeyOrText(Text* text, const std::string& keyOrText);
/// Shows the translation of `key` with its places filled by `arguments`, kept across a change of language.
void SetKey(Text* text, const std::string& key, std::vector<std::string> arguments = {});

}  // namespace KitText
