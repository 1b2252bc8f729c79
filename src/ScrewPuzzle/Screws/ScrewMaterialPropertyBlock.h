#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class Material;
class MeshOutline;
class MeshRenderer;

/// The look of a screw: its head's material per colour (the thread keeps its steel), and the outline that a selected
/// part draws round the screws it holds.
class ScrewMaterialPropertyBlock : public Component {
public:
    /// The factor of the secondary colour against the main one.
    static constexpr float kSecondaryColorShade = 0.4f;
    /// Screen pixels of outline for each unit of width: the resting width of 0.5 draws none.
    static constexpr float kOutlinePixelsPerWidth = 2.5f;
    static constexpr float kRestingOutlineWidth = 0.5f;

    Handle<MeshRenderer> meshRenderer;
    /// One head material per colour, indexed by the colour's value.
    std::vector<std::shared_ptr<Material>> materials;
    std::string colorReference = "_Color";
    std::string secondaryColorReference = "_SecondaryColor";
    float secondaryColorMultiplier = 0.4f;  // not read
    std::string outlineWidthReference = "_ScrewOutlineWidth";
    /// Draws the outline that the width above asks for.
    Handle<MeshOutline> outline;

    /// The head takes the colour's material, and its secondary colour is its main colour darkened.
    void SetColor(GameEnum::GameFaction faction);
    /// A material of the list at random; nothing calls it.
    void SetColor(Vec4 color);
    void SetOutlineWidth(float value);

protected:
    void OnCreate() override;

private:
    void Apply();

    MaterialPropertyBlock _propertyBlock;
};
