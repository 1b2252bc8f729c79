#pragma once

#include <memory>

#include "Scripts/Data/GameEnum.h"

class Material;
class BlockMaterialsContainer;
class BarricadeMaterialsContainer;

/// The board's materials, made once and shared: every block of a colour draws with one material, every gate of a
/// colour with another. The marks' pictures are given only while the display is open.
namespace BoardMaterials {

/// A block of a colour: glossy lacquer over the colour, its mark on each face.
std::shared_ptr<Material> Block(GameEnum::GameFaction faction);
/// A gate's bar of a colour, a little brighter than its blocks.
std::shared_ptr<Material> Gate(GameEnum::GameFaction faction);
/// The mark on a gate: the colour's picture over a lighter ground.
std::shared_ptr<Material> GateMark(GameEnum::GameFaction faction);
/// The white of a gate's arrow.
std::shared_ptr<Material> Arrow();
/// The tiles and the frame, coloured by their vertices.
std::shared_ptr<Material> Board();
/// A block's soft shadow on the tiles.
std::shared_ptr<Material> Shadow();

/// The special elements: glassy ice, gold (locks, keys, stars), steel (chains, shutters), wood, the bomb's black,
/// plain white (arrows, ropes to be coloured), and the dark steel of barriers and the hopping blocker.
std::shared_ptr<Material> Ice();
/// The shell of a frozen block: ice clouded with the block's colour and showing its mark.
std::shared_ptr<Material> FrozenIce(GameEnum::GameFaction faction);
std::shared_ptr<Material> Gold();
std::shared_ptr<Material> Steel();
std::shared_ptr<Material> Wood();
std::shared_ptr<Material> BombBlack();
std::shared_ptr<Material> White();
std::shared_ptr<Material> Barrier();

/// The materials of every colour, indexed by its value, as the colour visuals take them.
std::shared_ptr<BlockMaterialsContainer> BlockMaterials();
std::shared_ptr<BarricadeMaterialsContainer> BarricadeMaterials();

}  // namespace BoardMaterials
