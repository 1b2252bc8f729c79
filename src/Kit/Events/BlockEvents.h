#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Math.h"
#include "Scripts/Data/GameEnum.h"

class BaseBlock;
class BlockTile;
class Node;

/// The hub's events of finger input, the blocks, the obstacle tiles and the block-splitting rocket.
namespace EventManager {

// Input and blocks --------------------------------------------------------------------------------------------------

/// What a touch on the board does has changed.
extern Event<GameEnum::InputMode> OnInputChange;
/// A hammer use has ended.
extern Event<> OnBreakObject;
/// The magnet has pulled its blocks.
extern Event<> OnMagnetUse;
/// A block (or group) was picked up: its scene object.
extern Event<Node*> OnBlockSelected;
/// The finger let go of a block of that colour.
extern Event<GameEnum::GameFaction> OnBlockDeselected;
/// A block (or group) snapped to the grid: its scene object.
extern Event<Node*> OnBlockSnapped;
/// A block is leaving the board.
extern Event<BaseBlock*> OnBlockExit;
/// A block has left the board.
extern Event<BaseBlock*> OnBlockExitComplete;
/// The magnet is pulling a block.
extern Event<BaseBlock*> OnBlockVacuum;
/// The hammer broke a block.
extern Event<BaseBlock*> OnBlockBreak;
/// A block's level-start scale animation ended.
extern Event<> OnBlocksScaleAnimDone;
/// A booster's targeting ended: the dimmed background goes and the input resets.
extern Event<> OnResetDimBackgroundMagnetEvent;

void DoFireInputChange(GameEnum::InputMode inputMode);
void DoFireBreakObject();
void DoFireOnMagnetUse();
void DoFireBlockSelected(Node* block);
void DoFireBlockDeselected(GameEnum::GameFaction faction);
void DoFireBlockSnapped(Node* baseBlock);
void DoFireBlockExit(BaseBlock* baseBlock);
void DoFireBlockExitComplete(BaseBlock* baseBlock);
void DoFireBlockVacuum(BaseBlock* baseBlock);
void DoFireBlockBreak(BaseBlock* baseBlock);
void DoFireBlockScaleAnimDone();
void DoFireResetDimBackgroundMagnetEvent();

// Rocket ------------------------------------------------------------------------------------------------------------

/// Show the rocket's targets.
extern Event<> OnBlockTargetsShow;
/// Hide the targets, keeping the picked tile (none when nothing was picked).
extern Event<BlockTile*> OnBlockTargetsHide;
/// The rocket's targeting was cancelled.
extern Event<> OnBlockTargetsClose;
/// A rocket flies from a source to a target, in the level or from the loadout.
extern Event<Vec3, Vec3, bool> OnProjectileLaunch;
/// The rocket reached its target.
extern Event<> OnProjectileHit;
/// A rocket destroyed that block.
extern Event<BaseBlock*> OnBlockDestoyByProjectile;

void DoFireShowBlockTargets();
void DoFireHideBlockTargets(BlockTile* selectedTile);
void DoFireBlockTargetsClose();
void DoFireProjectileLaunch(Vec3 source, Vec3 target, bool isLoadout);
void DoFireProjectileHit();
void DoFireBlockDestoyByProjectile(BaseBlock* block);

}  // namespace EventManager
