#pragma once

#include <map>
#include <memory>

#include "Platform/Render/Material.h"

/// Small helpers for the models' materials, which are made once and shared.
namespace MaterialCache {

/// The material that `make` builds, made on the first call with `key` and kept for the run. Each call site (each
/// `make` type) keeps its own cache, so keys only need to differ within one site.
template <class Make>
std::shared_ptr<Material> Cached(int key, Make make) {
    static std::map<int, std::shared_ptr<Material>> cache;
    auto& slot = cache[key];
    if (!slot) slot = make();
    return slot;
}

/// The lit shader's lacquer: how glossy, how strong its highlight, its soft sheen and its rim light.
inline void Lacquer(Material& material, float gloss, float specular, float sheen, float rim) {
    material.SetFloat("_Glossiness", gloss);
    material.SetFloat("_Specular", specular);
    material.SetFloat("_Sheen", sheen);
    material.SetFloat("_Rim", rim);
}

}  // namespace MaterialCache
