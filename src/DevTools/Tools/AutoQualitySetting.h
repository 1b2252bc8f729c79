#pragma once

#include <optional>

#include "Platform/Scene/Component.h"

namespace Kestrun::Tools {

/// Picks the drawing quality from the device's memory before the first frame: vertical sync and two-bone skinning
/// on devices with room to spare, and coarser textures on small ones.
class AutoQualitySetting : public Component {
public:
    struct Quality {
        /// Set only on roomy devices; otherwise left as the quality settings have it.
        std::optional<int> vSyncCount;
        std::optional<int> skinWeights;
        /// How many of the finest mip levels every texture skips.
        int globalTextureMipmapLimit = 0;
        bool operator==(const Quality&) const = default;
    };

    static constexpr int kRoomySystemMB = 3200;
    static constexpr int kRoomyGraphicsMB = 900;

    /// The quality for a device of that much system and graphics memory.
    static Quality Choose(int systemMemoryMB, int graphicsMemoryMB);
    /// What was chosen for this device.
    const Quality& Chosen() const { return _chosen; }

protected:
    void OnStart() override;

private:
    Quality _chosen;
};

}  // namespace Kestrun::Tools
