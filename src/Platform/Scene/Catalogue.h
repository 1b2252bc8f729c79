#pragma once

#include <string>
#include <string_view>

#include "Platform/Scene/Scene.h"

/// Object templates by key, as "Level 12": what the game loads by name at run time.
class Catalogue {
public:
    static void Register(std::string key, Template build);
    static bool Has(std::string_view key);
    /// The template of `key`, or nullptr.
    static const Template* Find(std::string_view key);
    /// Builds the template of `key` under `parent` (or in the active scene). Unknown keys log an error and give
    /// nullptr.
    static Node* Instantiate(std::string_view key, Node* parent = nullptr);
    /// The asynchronous form: the template is ready from the next frame on, as a real catalogue's download would be.
    static AsyncOperation LoadAsync(std::string key);
    static void Clear();
};
