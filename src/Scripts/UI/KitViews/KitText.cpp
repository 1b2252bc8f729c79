#include "Scripts/UI/KitViews/KitText.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"

namespace KitText {

void SetKeyOrText(Text* text, const std::string& keyOrText) {
    if (!text) return;
    if (Localization::Has(keyOrText)) return SetKey(text, keyOrText);
    // A plain text must not be put back to an earlier key when the language changes.
    if (auto* localized = text->node().Get<LocalizedText>()) localized->SetKey({});
    text->SetText(keyOrText);
}

void SetKey(Text* text, const std::string& key, std::vector<std::string> arguments) {
    if (!text) return;
    auto* localized = text->node().Get<LocalizedText>();
    if (!localized) localized = &text->node().Add<LocalizedText>();
    localized->SetKey(key, std::move(arguments));
}

}  // namespace KitText
