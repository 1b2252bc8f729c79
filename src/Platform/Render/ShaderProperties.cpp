/*
 * Gives each property name a small number and stores a set's values in a short list searched by
 * that number. The name-based getters turn the name into an id, then go through Find, which tries
 * the set's own entries before the virtual Fallback.
 */
#include "Platform/Render/ShaderProperties.h"

#include <deque>
#include <unordered_map>

#include "Platform/Render/Texture.h"

namespace ShaderProperty {
namespace {
// The two members are inverses: names[ids[n]] is n. Entries are never removed, so an id stays good
// for the whole run.
struct Names {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // a deque keeps references stable as it grows
};
Names& Table() {
    static Names table;
    return table;
}
}  // namespace

int Id(std::string_view name) {
    auto& table = Table();
    std::string key(name);
    if (auto it = table.ids.find(key); it != table.ids.end()) return it->second;
    // The next id is the count so far: the first name gets 0, the second 1.
    const int id = int(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Name(int id) {
    // An unknown id returns a reference to this empty string, which outlives the call.
    static const std::string none;
    auto& table = Table();
    return id >= 0 && id < int(table.names.size()) ? table.names[size_t(id)] : none;
}
}  // namespace ShaderProperty

void ShaderProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(ShaderProperty::Id(name), PropertyValue::Of(std::move(texture)));
}

void ShaderProperties::Set(int id, PropertyValue value) {
    // Goes up even when the new value equals the old one.
    ++_version;
    for (auto& e : _entries)
        if (e.id == id) {
            // Overwriting in place keeps at most one entry per id, which Own relies on when it
            // stops at the first match.
            e.value = std::move(value);
            return;
        }
    _entries.push_back({id, std::move(value)});
}

const PropertyValue* ShaderProperties::Own(int id) const {
    for (auto& e : _entries)
        if (e.id == id) return &e.value;
    return nullptr;
}

const PropertyValue* ShaderProperties::Find(int id) const {
    if (const auto* own = Own(id)) return own;
    return Fallback(id);
}

float ShaderProperties::GetFloat(std::string_view name) const {
    const auto* v = Find(ShaderProperty::Id(name));
    return v ? v->AsFloat() : 0.f;
}

int ShaderProperties::GetInt(std::string_view name) const {
    const auto* v = Find(ShaderProperty::Id(name));
    return v ? v->AsInt() : 0;
}

Vec4 ShaderProperties::GetVector(std::string_view name) const {
    const auto* v = Find(ShaderProperty::Id(name));
    // Read whatever the kind is: an int 3 gives (3, 0, 0, 0), a texture gives zeros.
    return v ? v->vector : Vec4(0);
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(std::string_view name) const {
    const auto* v = Find(ShaderProperty::Id(name));
    return v ? v->texture : nullptr;
}

void ShaderProperties::Clear() {
    _entries.clear();
    // The version moves on and does not restart, so a cleared set is not mistaken for an earlier
    // state.
    ++_version;
}
