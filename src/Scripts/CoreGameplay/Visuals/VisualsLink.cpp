#include "Scripts/CoreGameplay/Visuals/VisualsLink.h"

// The gameplay classes come in with the blocks and the gates; until they do, the visuals dress plain objects.
#if __has_include("Scripts/CoreGameplay/Blocks/BlockServiceLocator.h")
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#define TINTGATE_HAS_BLOCKS 1
#endif
#if __has_include("Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h")
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#define TINTGATE_HAS_GATES 1
#endif

#include "Platform/Scene/Node.h"
#include "Scripts/CoreGameplay/Visuals/BoardTileMaterialPropertyBlock.h"

namespace VisualsLink {

BlockServiceLocator* FindBlockLocator(const Node& node) {
#ifdef TINTGATE_HAS_BLOCKS
    return node.Get<BlockServiceLocator>();
#else
    (void)node;
    return nullptr;
#endif
}

BarricadeServiceLocator* FindGateLocator(const Node& node) {
#ifdef TINTGATE_HAS_GATES
    return node.Get<BarricadeServiceLocator>();
#else
    (void)node;
    return nullptr;
#endif
}

std::optional<GameEnum::GameFaction> BlockColour(const BlockServiceLocator* locator) {
#ifdef TINTGATE_HAS_BLOCKS
    if (locator && locator->block) return locator->block->Faction();
#else
    (void)locator;
#endif
    return std::nullopt;
}

void CompleteBlock(BlockServiceLocator* locator) {
#ifdef TINTGATE_HAS_BLOCKS
    if (!locator || !locator->block) return;
    locator->block->blockProperty.SetDone(true);
    locator->block->InvokeBlockCompletedEvent();
#else
    (void)locator;
#endif
}

float GateAdditionalPositionX(const BarricadeServiceLocator* locator) {
#ifdef TINTGATE_HAS_GATES
    if (locator && locator->barricade) return locator->barricade->barricadeProperty.AdditionalPositionX();
#else
    (void)locator;
#endif
    return 0;
}

void SetGateColour(BarricadeServiceLocator* locator, GameEnum::GameFaction faction) {
#ifdef TINTGATE_HAS_GATES
    if (locator && locator->barricade) locator->barricade->barricadeProperty.SetFaction(faction);
#else
    (void)locator, (void)faction;
#endif
}

std::vector<ParticleSystem*> GateTileEffects(const Node& gate) {
    std::vector<ParticleSystem*> effects;
#ifdef TINTGATE_HAS_GATES
    for (const auto& child : gate.Children())
        if (auto* tile = child->Get<BarricadeTile>(); tile && tile->DisintegrationFx())
            effects.push_back(tile->DisintegrationFx());
#else
    (void)gate;
#endif
    return effects;
}

void ListenForHighlightReset(BoardTileMaterialPropertyBlock& tile, bool listen) {
#ifdef TINTGATE_HAS_BLOCKS
    if (listen)
        BaseBlock::disableHighlightTilesEvent += {&tile, &BoardTileMaterialPropertyBlock::DisableHighlight};
    else
        BaseBlock::disableHighlightTilesEvent -= {&tile, &BoardTileMaterialPropertyBlock::DisableHighlight};
#else
    (void)tile, (void)listen;
#endif
}

}  // namespace VisualsLink
