#pragma once

// The gameplay of a block's special elements: the kind of block it is (frozen, wooden, locked, tied or plain), and
// the components of what it carries (keys, scissors, ropes, a timing bomb), wired to the looks LevelElements made,
// with their effects.

#include "Content/Levels/LevelBuilder.h"

class BaseBlock;

/// The block component for what holds the block back: FreezeBlock, WoodenBlock, LockedBlock, TiedBlock or a plain
/// BaseBlock.
BaseBlock& AddBlockKind(Node& node, const LevelBlock& data);
/// Wires the block's kind and what it carries to their looks; `block` has its kind already.
void AttachElementGameplay(BuiltBlock& block);
/// The explosion of a timing bomb, as its pool makes one: fire, sparks and smoke, playing as it is switched on.
Template BombExplosionTemplate();
