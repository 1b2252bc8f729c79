#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class MeshRenderer;

namespace Kestrun::Tools {

/// Slides its material's main texture along u, v or both, for belts, water and scrolling backdrops.
class UVScroller : public Component {
public:
    float scrollSpeed = 0;  // texture widths per second
    bool u = false;
    bool v = false;
    Handle<MeshRenderer> _rend;

protected:
    void OnUpdate() override;
};

}  // namespace Kestrun::Tools
