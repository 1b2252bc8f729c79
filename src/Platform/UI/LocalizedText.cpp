#include "Platform/UI/LocalizedText.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"

void LocalizedText::SetKey(std::string key, std::vector<std::string> arguments) {
    _key = std::move(key);
    _arguments = std::move(arguments);
    Refresh();
}

void LocalizedText::Refresh() {
    if (_key.empty()) return;
    if (Text* text = Get<Text>()) text->SetText(Localization::Format(Localization::Get(_key), _arguments));
}

void LocalizedText::OnEnable() {
    Localization::LanguageChanged().AddListener(*this, [this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() { Localization::LanguageChanged().RemoveListeners(*this); }
