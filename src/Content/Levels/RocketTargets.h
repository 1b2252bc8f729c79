#pragma once

// What makes a built block a rocket's target: a mark on each of its cells, which the rocket mode shows and a finger
// picks, and the block's split, which takes the pick and, when the rocket lands, the hit.

struct BuiltBlock;

/// Gives the block (and the block inside it) its cells' target marks and its split.
void AttachRocketTargets(BuiltBlock& block);
