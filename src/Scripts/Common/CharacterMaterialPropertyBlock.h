#pragma once

#include <optional>
#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/Scene/Component.h"

class MeshRenderer;

/// Tints one renderer through a property block, so the shared material stays as it is for everyone else.
class CharacterMaterialPropertyBlock : public Component {
public:
    /// The shader's colour property to set.
    std::string colorReference;
    /// The renderer tinted; the one on its own object when not set.
    Handle<MeshRenderer> _renderer;

    /// Finds the renderer and makes the block, when not done yet.
    void Init();
    /// Sets the colour (red, green, blue, alpha) in the block and applies it to the renderer.
    void SetColor(Vec4 color);

protected:
    void OnCreate() override;

private:
    std::optional<MaterialPropertyBlock> _propertyBlock;
};
