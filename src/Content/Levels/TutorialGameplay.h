#pragma once

// The lessons a level file asks for, placed in the level's template: the hand that shows the first swipe, and the
// one-time panel about the element that first appears on a level.

#include "Content/Levels/LevelFile.h"

class Node;

/// Adds the hand and the panel that `level` names to its root; nothing when it names neither.
void AttachTutorials(Node& root, const LevelFile& level);
