#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

/// Keeps the Text on its node showing a translated key, in the current language, and again after each switch.
///
/// A translation may hold numbered places "{0}", filled from the key's arguments, and named places "{level}", filled
/// from parameters set at any time.
class LocalizedText : public Component {
public:
    /// Raised each time the translation is read and written anew: on a new key, when the text is enabled and after
    /// a switch of language; not when only a parameter changes.
    UIEvent<> onTranslated;

    /// Shows `key` with its "{0}"-style places filled by `arguments`.
    void SetKey(std::string key, std::vector<std::string> arguments = {});
    const std::string& Key() const { return _key; }
    /// Fills the named place "{name}" with `value` (in place of any value before) and writes the text again.
    void SetParameter(std::string name, std::string value);
    /// The value of a named place; empty when none is set.
    std::string Parameter(const std::string& name) const;
    /// Reads the key again and writes the text.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write();

    std::string _key;
    std::vector<std::string> _arguments;
    std::vector<std::pair<std::string, std::string>> _parameters;
};
