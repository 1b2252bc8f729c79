#include "DevTools/Tools/AutoQualitySetting.h"

#include "Platform/Core/Log.h"
#include "Platform/Services/Device.h"

namespace Kestrun::Tools {

namespace {
constexpr int kSmallMB = 1500;
constexpr int kMiddleMB = 2500;

/// The renderer keeps no quality settings of its own yet: the choice is logged, and kept in Chosen() for it.
void Apply(const AutoQualitySetting::Quality& quality) {
    Log::Info("Quality: vertical sync {}, skin weights {}, texture mip limit {}", quality.vSyncCount.value_or(-1),
              quality.skinWeights.value_or(-1), quality.globalTextureMipmapLimit);
}
}  // namespace

AutoQualitySetting::Quality AutoQualitySetting::Choose(int systemMemoryMB, int graphicsMemoryMB) {
    Quality quality;
    if (systemMemoryMB > kRoomySystemMB && graphicsMemoryMB > kRoomyGraphicsMB) {
        quality.vSyncCount = 1;
        quality.skinWeights = 2;
    }
    // Exactly 1500 MB falls to neither band below and keeps full textures, as it always has.
    if (systemMemoryMB < kSmallMB)
        quality.globalTextureMipmapLimit = 2;
    else if (systemMemoryMB > kSmallMB && systemMemoryMB < kMiddleMB)
        quality.globalTextureMipmapLimit = 1;
    return quality;
}

void AutoQualitySetting::OnStart() {
    _chosen = Choose(Device::SystemMemoryMB(), Device::GraphicsMemoryMB());
    Apply(_chosen);
}

}  // namespace Kestrun::Tools
