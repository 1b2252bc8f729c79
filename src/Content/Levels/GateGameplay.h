#pragma once

#include "Content/Levels/LevelBuilder.h"

/// Puts a gate's gameplay on the gate the builder made: its record, its opening and its tiles.
void AttachGateGameplay(BuiltGate& gate);
/// The barriers and the hopping blocker of a level, once its gates stand.
void AttachBoardElementGameplay(Node& levelRoot, const LevelFile& level);
