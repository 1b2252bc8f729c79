#pragma once

// What the colour visuals read and write of the gameplay objects they dress: a block through its locator, a gate
// through its locator. Kept in one place so that the visuals themselves name no gameplay class but the locators.

#include <optional>
#include <vector>

#include "Scripts/Data/GameEnum.h"

class BlockServiceLocator;
class BarricadeServiceLocator;
class BoardTileMaterialPropertyBlock;
class Node;
class ParticleSystem;

namespace VisualsLink {

/// The block's locator on `node`, or nullptr.
BlockServiceLocator* FindBlockLocator(const Node& node);
/// The gate's locator on `node`, or nullptr.
BarricadeServiceLocator* FindGateLocator(const Node& node);
/// The block's colour, when the locator reaches a block.
std::optional<GameEnum::GameFaction> BlockColour(const BlockServiceLocator* locator);
/// The block is gone: marks it done and raises its completion.
void CompleteBlock(BlockServiceLocator* locator);
/// The horizontal offset the gate hands to its look; 0 without a gate.
float GateAdditionalPositionX(const BarricadeServiceLocator* locator);
/// Writes the colour into the gate's own record.
void SetGateColour(BarricadeServiceLocator* locator, GameEnum::GameFaction faction);
/// The crush effects of the gate's tiles: its direct children that carry a gate tile.
std::vector<ParticleSystem*> GateTileEffects(const Node& gate);
/// Lets the tile hear (or stop hearing) the blocks' call to drop every tile highlight.
void ListenForHighlightReset(BoardTileMaterialPropertyBlock& tile, bool listen);

}  // namespace VisualsLink
