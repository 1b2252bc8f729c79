#include "Platform/Scene/Catalogue.h"

#include <map>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Routine.h"

namespace {
std::map<std::string, Template, std::less<>>& Templates() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

// Owns the one-frame waits of asynchronous loads.
Tracked& Loader() {
    static Tracked loader;
    return loader;
}
}  // namespace

void Catalogue::Register(std::string key, Template build) { Templates()[std::move(key)] = std::move(build); }

bool Catalogue::Has(std::string_view key) { return Templates().contains(key); }

const Template* Catalogue::Find(std::string_view key) {
    auto it = Templates().find(key);
    return it == Templates().end() ? nullptr : &it->second;
}

Node* Catalogue::Instantiate(std::string_view key, Node* parent) {
    const Template* build = Find(key);
    if (!build) {
        Log::Error("The catalogue has no \"{}\"", key);
        return nullptr;
    }
    return &SceneManager::Instantiate(*build, parent, std::string(key));
}

AsyncOperation Catalogue::LoadAsync(std::string key) {
    AsyncOperation operation;
    if (!Has(key)) Log::Error("The catalogue has no \"{}\"", key);
    Routines::After(
        Loader(), 0, [operation] { operation.Complete(); }, true);
    return operation;
}

void Catalogue::Clear() { Templates().clear(); }
