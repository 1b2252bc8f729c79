#pragma once

#include <string>
#include <string_view>

#include "Platform/Scene/Scene.h"

/// Object templates by key, as "Level 12": what the game loads by name at run time.
class Catalogue {
public:
    static void Register(std::string key, Template build);
    /// Records why `key` has no template (its source was refused), for whoever asks for it later.
    static void Refuse(std::string key, std::string reason);
    static bool Has(std::string_view key);
    /// Why `key` has no template: the recorded refusal, or that nothing is registered under it.
    static std::string WhyMissing(std::string_view key);
    /// The template of `key`, or nullptr.
    static const Template* Find(std::string_view key);
    /// Builds the template of `key` under `parent` (or in the active scene). Unknown keys log an error and give
    /// nullptr.
    static Node* Instantiate(std::string_view key, Node* parent = nullptr);
    /// The asynchronous form: the request completes in the next frame, as a real catalogue's download would; the
    /// template is there then unless `Has` says otherwise, and the caller reports the failure.
    static AsyncOperation LoadAsync(std::string key);
    static void Clear();
};
