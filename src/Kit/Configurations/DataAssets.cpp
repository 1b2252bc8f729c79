/*
 * Keeps one loaded instance per resource name, together with the type it was loaded as.
 * DataAssets::Get asks Find first and calls Keep only after reading a new asset.
 */
#include "Kit/Configurations/DataAssets.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace {
struct Loaded {
    std::type_index type;
    // The type is erased here, yet the shared pointer still destroys the object as its original
    // type.
    std::shared_ptr<void> asset;
};

// Kept for the whole run: readers hold references into these instances.
std::map<std::string, Loaded, std::less<>>& Library() {
    static std::map<std::string, Loaded, std::less<>> library;
    return library;
}
}  // namespace

void* DataAssets::Find(std::string_view resource, std::type_index type) {
    const auto found = Library().find(resource);
    if (found == Library().end()) return nullptr;
    // The caller casts the returned pointer without a check, so a mismatch must stop here.
    if (found->second.type != type)
        throw std::logic_error(fmt::format("the data asset \"{}\" was loaded as {}, not as {}", resource,
                                           found->second.type.name(), type.name()));
    return found->second.asset.get();
}

void DataAssets::Keep(std::string_view resource, std::type_index type, std::shared_ptr<void> asset) {
    Library().insert_or_assign(std::string(resource), Loaded{type, std::move(asset)});
}
