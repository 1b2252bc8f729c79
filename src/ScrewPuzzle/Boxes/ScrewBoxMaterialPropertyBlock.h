#pragma once

#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/Scene/Component.h"

class MeshRenderer;

/// A colour written over a box's material; nothing calls it.
class ScrewBoxMaterialPropertyBlock : public Component {
public:
    std::string colorReference = "_Color";
    Handle<MeshRenderer> renderer;

    void SetColor(Vec4 color);

private:
    MaterialPropertyBlock _propertyBlock;
};
