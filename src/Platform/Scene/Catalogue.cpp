/*
 * Keeps templates and refusal reasons in two static maps and builds nodes from the templates on
 * request. A key sits in at most one of the maps, because Register and Refuse each erase it from
 * the other. Find and Has read the templates; WhyMissing turns to the reasons when there is no
 * template.
 */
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

std::map<std::string, std::string, std::less<>>& Refusals() {
    static std::map<std::string, std::string, std::less<>> refusals;
    return refusals;
}

// Owns the one-frame waits of asynchronous loads.
Tracked& Loader() {
    static Tracked loader;
    return loader;
}
}  // namespace

void Catalogue::Register(std::string key, Template build) {
    // The erase has to come first, as the next line moves `key` away.
    Refusals().erase(key);
    Templates()[std::move(key)] = std::move(build);
}

void Catalogue::Refuse(std::string key, std::string reason) {
    Templates().erase(key);
    Refusals()[std::move(key)] = std::move(reason);
}

std::string Catalogue::WhyMissing(std::string_view key) {
    if (Has(key)) return {};
    auto it = Refusals().find(key);
    return it != Refusals().end() ? it->second : "nothing is registered under this key";
}

bool Catalogue::Has(std::string_view key) { return Templates().contains(key); }

// The pointer leads into the map: it stays valid while other keys are added, until this key is
// refused or Clear runs.
const Template* Catalogue::Find(std::string_view key) {
    auto it = Templates().find(key);
    return it == Templates().end() ? nullptr : &it->second;
}

Node* Catalogue::Instantiate(std::string_view key, Node* parent) {
    const Template* build = Find(key);
    if (!build) {
        Log::Error("The catalogue has no \"{}\": {}", key, WhyMissing(key));
        return nullptr;
    }
    return &SceneManager::Instantiate(*build, parent, std::string(key));
}

// The key is not looked at, so a request for an unknown one completes as well.
AsyncOperation Catalogue::LoadAsync(std::string /*key*/) {
    AsyncOperation operation;
    Routines::After(
        Loader(), 0, [operation] { operation.Complete(); }, true);
    return operation;
}

void Catalogue::Clear() {
    Templates().clear();
    Refusals().clear();
}
