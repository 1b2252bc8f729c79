/*
 * Randomises appearance once at start, by texture, by material or by showing one of several nodes.
 */
#include "DevTools/Tools/RandomLooks.h"

#include "DevTools/Tools/RandomObj.h"
#include "Platform/Core/Random.h"
#include "Platform/Render/MeshRenderer.h"

namespace Kestrun::Tools {

namespace {
constexpr std::string_view kMainTexture = "_MainTex";

// The list must not be empty, as there would be nothing to refer to; callers check first. The
// reference points into their list.
template <class T>
const T& Pick(const std::vector<T>& options) {
    return options[size_t(Random::Range(0, int(options.size())))];
}
}  // namespace

void RandomMatColor::OnStart() {
    auto* renderer = Get<MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial() || bodyColors.empty()) return;
    // Taken only after the checks, so the texture change stays off the shared material.
    _mat = &renderer->OwnMaterial();
    _mat->SetTexture(kMainTexture, Pick(bodyColors));
}

void RandomNpc::OnStart() {
    if (skinType == SkinType::Mesh) {
        ActivateOneAtRandom(npcSkin);
        return;
    }
    if (MeshRenderer* renderer = rend.Get(); renderer && !npcSkinsMat.empty())
        renderer->SetSharedMaterial(Pick(npcSkinsMat));
}

}  // namespace Kestrun::Tools
