/*
 * Builds the string for the node's Text from a key, numbered arguments and named parameters. Each
 * change ends in Write, which starts again from the translation, so values filled in earlier leave
 * no trace. The component listens for language changes only while enabled, and refreshes on
 * enabling to catch up with a switch it missed.
 */
#include "Platform/UI/LocalizedText.h"

#include <algorithm>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"

void LocalizedText::SetKey(std::string key, std::vector<std::string> arguments) {
    _key = std::move(key);
    _arguments = std::move(arguments);
    Refresh();
}

void LocalizedText::SetParameter(std::string name, std::string value) {
    auto it = std::find_if(_parameters.begin(), _parameters.end(), [&name](const auto& p) { return p.first == name; });
    if (it == _parameters.end())
        _parameters.emplace_back(std::move(name), std::move(value));
    else
        it->second = std::move(value);
    // Not Refresh: a listener of onTranslated can thus set parameters without raising the event
    // again.
    Write();
}

std::string LocalizedText::Parameter(const std::string& name) const {
    auto it = std::find_if(_parameters.begin(), _parameters.end(), [&name](const auto& p) { return p.first == name; });
    return it == _parameters.end() ? std::string() : it->second;
}

void LocalizedText::Refresh() {
    if (_key.empty()) return;
    Write();
    onTranslated.Invoke();
}

void LocalizedText::Write() {
    if (_key.empty()) return;
    Text* text = Get<Text>();
    if (!text) return;
    // Numbered places go first, so a named place inside an argument is filled too.
    std::string written = Localization::Format(Localization::Get(_key), _arguments);
    for (const auto& [name, value] : _parameters) {
        const std::string place = "{" + name + "}";
        // The search goes on after the inserted value, so a value that contains its own place
        // cannot loop forever.
        for (size_t at = written.find(place); at != std::string::npos; at = written.find(place, at + value.size()))
            written.replace(at, place.size(), value);
    }
    text->SetText(std::move(written));
}

void LocalizedText::OnEnable() {
    Localization::LanguageChanged().AddListener(*this, [this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() { Localization::LanguageChanged().RemoveListeners(*this); }
