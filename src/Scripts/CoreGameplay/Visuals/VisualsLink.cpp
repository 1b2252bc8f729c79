/*
 * Reaches from a node to its locator, and from the locator to the block or gate behind it, for the
 * visuals to read or change. A missing locator or target is tolerated: reads fall back to an empty
 * or zero result, and writes do nothing.
 */
#include "Scripts/CoreGameplay/Visuals/VisualsLink.h"

#include "Platform/Scene/Node.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/CoreGameplay/Visuals/BoardTileMaterialPropertyBlock.h"

namespace VisualsLink {

BlockServiceLocator* FindBlockLocator(const Node& node) { return node.Get<BlockServiceLocator>(); }

BarricadeServiceLocator* FindGateLocator(const Node& node) { return node.Get<BarricadeServiceLocator>(); }

std::optional<GameEnum::GameFaction> BlockColour(const BlockServiceLocator* locator) {
    if (locator && locator->block) return locator->block->Faction();
    return std::nullopt;
}

void CompleteBlock(BlockServiceLocator* locator) {
    if (!locator || !locator->block) return;
    // The done mark is set before the event is raised, so listeners already find the block done.
    locator->block->blockProperty.SetDone(true);
    locator->block->InvokeBlockCompletedEvent();
}

float GateAdditionalPositionX(const BarricadeServiceLocator* locator) {
    if (locator && locator->barricade) return locator->barricade->barricadeProperty.AdditionalPositionX();
    return 0;
}

void SetGateColour(BarricadeServiceLocator* locator, GameEnum::GameFaction faction) {
    if (locator && locator->barricade) locator->barricade->barricadeProperty.SetFaction(faction);
}

std::vector<ParticleSystem*> GateTileEffects(const Node& gate) {
    std::vector<ParticleSystem*> effects;
    // Only direct children are looked at. A tile without an effect is left out, so the result
    // holds no null pointers and may be shorter than the number of tiles.
    for (const auto& child : gate.Children())
        if (auto* tile = child->Get<BarricadeTile>(); tile && tile->DisintegrationFx())
            effects.push_back(tile->DisintegrationFx());
    return effects;
}

void ListenForHighlightReset(BoardTileMaterialPropertyBlock& tile, bool listen) {
    // The event is a static of BaseBlock, shared by all blocks. Removal names the same tile and
    // method as adding did, so the two calls must be paired per tile.
    if (listen)
        BaseBlock::disableHighlightTilesEvent += {&tile, &BoardTileMaterialPropertyBlock::DisableHighlight};
    else
        BaseBlock::disableHighlightTilesEvent -= {&tile, &BoardTileMaterialPropertyBlock::DisableHighlight};
}

}  // namespace VisualsLink
