/*
 * Looks up what a gate's visual needs, then dresses the gate for a faction: rim, arrow, tile
 * effects, colour record and shared material. Two property blocks are kept, so the arrow stays
 * white while the gate's rim takes the colour. Init fills only what is unset, which lets
 * SetFaction call it each time.
 */
#include "Scripts/CoreGameplay/Visuals/BarricadeFaction.h"

#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/CoreGameplay/Visuals/BarricadeMaterialsContainer.h"
#include "Scripts/CoreGameplay/Visuals/VisualsLink.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {
constexpr float kEffectShade = 0.8f;
}

void BarricadeFaction::Init() {
    MaterialPropertyBlockBase::Init();
    if (!barricadeServiceLocator) barricadeServiceLocator = VisualsLink::FindGateLocator(node());
    if (!_arrowRenderer && arrow) _arrowRenderer = arrow->Get<MeshRenderer>();
}

void BarricadeFaction::SetFaction(GameEnum::GameFaction faction) {
    Init();  // finds what is still missing, such as an arrow given after the gate woke
    MaterialPropertyBlock& block = Block();
    const Vec4 colour = FactionUtility::GetColorForFaction(faction);
    // The factor pushes the rim past the plain colour: a channel of 0.5 becomes 1.35.
    block.SetColor("_OutlineColor", colour * kGlow);
    block.SetFloat("_AdditionPositionX", VisualsLink::GateAdditionalPositionX(barricadeServiceLocator));

    _arrowPropertyBlock.SetColor("_Color", Vec4(1));
    if (MeshRenderer* arrowRenderer = _arrowRenderer.Get()) arrowRenderer->SetPropertyBlock(_arrowPropertyBlock);
    if (MeshRenderer* sprite = _outlineSpriteRenderer.Get()) sprite->SetPropertyBlock(block);

    // The chips a leaving block is ground into take the gate's colour, some a shade darker.
    const Vec4 darker(Vec3(colour) * kEffectShade, 1);
    // A channel of 0.5 gives chips between 0.5 and 0.4; the darker end has alpha 1 whatever the
    // faction's colour holds.
    for (ParticleSystem* effect : VisualsLink::GateTileEffects(node()))
        effect->main.startColor = ColorRange::RandomBetweenTwoColors(colour, darker);
    VisualsLink::SetGateColour(barricadeServiceLocator, faction);

    const bool disabled = faction == GameEnum::GameFaction::Disabled;
    if (arrow) arrow->SetActive(!disabled);
    if (disabled && _outlineSpriteRenderer) _outlineSpriteRenderer->node().SetActive(false);
    block.SetFloat("_OutlineWidth", disabled ? 0 : kOutlineWidth);
    block.SetFloat("_Alpha", disabled ? 1 : kAlpha);

    if (MeshRenderer* renderer = _renderer.Get()) {
        renderer->SetEnabled(true);
        if (barricadeMaterialsContainer) {
            const auto& materials = barricadeMaterialsContainer->BarricadeMaterials();
            // A faction with no entry in the list keeps the material the renderer has; a negative
            // value, cast to size_t, turns huge and fails the test too.
            if (size_t(faction) < materials.size()) renderer->SetSharedMaterial(materials[size_t(faction)]);
        }
    }
    Apply();
}
