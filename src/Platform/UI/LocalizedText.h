#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/Component.h"

/// Keeps the Text on its node showing a translated key, in the current language, and again after each switch.
class LocalizedText : public Component {
public:
    /// Shows `key` with its "{0}"-style places filled by `arguments`.
    void SetKey(std::string key, std::vector<std::string> arguments = {});
    const std::string& Key() const { return _key; }
    /// Reads the key again and writes the text.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _key;
    std::vector<std::string> _arguments;
};
