#pragma once

#include <optional>

#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"
#include "Scripts/Data/GameEnum.h"

class BarricadeServiceLocator;
class BarricadeMaterialsContainer;

/// A gate's look: its colour's material with a glowing rim, and its white arrow; a Disabled gate is plain grey with
/// no arrow.
class BarricadeFaction : public MaterialPropertyBlockBase {
public:
    static constexpr float kGlow = 2.7f;
    static constexpr float kOutlineWidth = 1.05f;
    static constexpr float kAlpha = 0.5f;

    /// The arrow's node: shown for every colour but Disabled.
    Handle<Node> arrow;
    /// A second renderer that takes the gate's values too (optional).
    Handle<MeshRenderer> _outlineSpriteRenderer;
    /// The gate's locator, looked up on this node at set-up when not set.
    BarricadeServiceLocator* barricadeServiceLocator = nullptr;
    std::shared_ptr<BarricadeMaterialsContainer> barricadeMaterialsContainer;
    /// The arrow's renderer, looked up on `arrow` when not set.
    Handle<MeshRenderer> _arrowRenderer;

    void Init() override;
    /// Dresses the gate in a colour (see the class comment) and writes the colour into the gate's record.
    void SetFaction(GameEnum::GameFaction faction);
    const MaterialPropertyBlock& ArrowPropertyBlock() const { return _arrowPropertyBlock; }

private:
    MaterialPropertyBlock _arrowPropertyBlock;
};
