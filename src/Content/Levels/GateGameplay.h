#pragma once

// The gameplay of the gates and of the board's border elements, put on what the level builder made: the level
// scene's hooks call these once each part stands.

class Node;
struct BuiltGate;
struct LevelFile;

/// Makes a built gate a working gate: its record from the level file, its look, its tiles (each with a crush
/// effect in the gate's colour) and, on an ice gate, the burst its ice gives at each step.
void AttachGateGameplay(BuiltGate& gate);
/// Makes the level's barriers rise and drop, and its blocker hop from gate to gate. Call it after every gate has
/// had AttachGateGameplay (the builder's level hook runs last).
void AttachBoardElementGameplay(Node& levelRoot, const LevelFile& level);
