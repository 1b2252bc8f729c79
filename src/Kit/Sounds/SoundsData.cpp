/*
 * Keeps one table for the whole program, made by a replaceable provider when it is first asked
 * for.
 */
#include "Kit/Sounds/SoundsData.h"

#include "Platform/Core/Log.h"

namespace {
struct Resource {
    std::function<std::shared_ptr<const SoundsData>()> provider;
    std::shared_ptr<const SoundsData> loaded;
};

Resource& TheResource() {
    static Resource resource;
    return resource;
}
}  // namespace

std::shared_ptr<const SoundsData> SoundsData::Load() {
    Resource& resource = TheResource();
    // A null result is not kept, so the next Load asks the provider again.
    if (!resource.loaded && resource.provider) resource.loaded = resource.provider();
    if (!resource.loaded) Log::Error("No \"Sounds\" resource: every sound stays silent");
    return resource.loaded;
}

void SoundsData::Provide(std::function<std::shared_ptr<const SoundsData>()> provider) {
    TheResource() = {std::move(provider), nullptr};
}
