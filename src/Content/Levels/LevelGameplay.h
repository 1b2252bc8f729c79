#pragma once

// The gameplay's components on a built level: what makes its blocks draggable and able to leave, its tiles part of
// the board, and its gates open to their colour. The level scene registers the level templates with these hooks.

#include "Content/Levels/LevelBuilder.h"
#include "Platform/Physics/Rigidbody.h"

class ObstacleTile;

/// Dresses a block (and the block inside it) for play: its body, its finger hooks, its look and its exit test.
void AttachBlockGameplay(BuiltBlock& block);
/// Makes a built tile a board tile, which the level measures and the blocks snap to.
void AttachTileGameplay(BuiltTile& tile);
/// Makes the obstacle a tile carries rise and lie down with the blocks held and set down; none without one.
ObstacleTile* AttachObstacleGameplay(BuiltTile& tile);
/// Makes a one-colour tile sink out of the way of a block of its colour that pushes against it, and spring back.
void AttachOneColourTileGameplay(BuiltTile& tile);
/// What the level as a whole needs once every part stands: its time limit, its border elements, its glued groups and
/// the lessons it gives.
void AttachLevelGameplay(Node& root, const LevelFile& level);
/// The axes an arrow block's body may not move along: the one across its axis (none for other blocks).
RigidbodyConstraints AcrossAxis(const std::optional<LevelAxis>& axis);
/// Every hook of a playable level.
LevelHooks GameplayHooks();
