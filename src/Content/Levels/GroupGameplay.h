#pragma once

// The gameplay of glued groups, put on what the level builder made: the level scene's hooks call it once every block
// has had its own gameplay.

class Node;
struct LevelFile;

/// Glues each group of the level's blocks into one object that the finger drags as one body: the members move under
/// it, it carries copies of their colliders while theirs are off, and glue lies across every seam between two
/// members, breaking with a burst when either of them leaves. The first member listed is the group's root: when it
/// leaves, the rest come apart at once.
void AttachGroupGameplay(Node& levelRoot, const LevelFile& level);
