#include "Content/Levels/GateGameplay.h"

#include "Platform/Physics/BoxCollider.h"
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"

void AttachGateGameplay(BuiltGate& built) {
    auto& gate = built.node->Add<BaseBarricade>();
    gate.barricadeProperty.faction = built.data->colour;
    gate.barricadeProperty.direction = built.data->side;
    const bool alongX = built.data->side == Direction::Up || built.data->side == Direction::Down;
    gate.barricadeProperty.numTileX = alongX ? built.data->span : 1;
    gate.barricadeProperty.numTileZ = alongX ? 1 : built.data->span;
    gate.gateCollider = built.opening;
    gate.isStarGate = built.data->star;
    auto& locator = built.node->Add<BarricadeServiceLocator>();
    locator.barricade = &gate;
    for (Node* tile : built.tiles) tile->Add<BarricadeTile>().barricadeServiceLocator = &locator;
}

void AttachBoardElementGameplay(Node&, const LevelFile&) {}
