#pragma once

// The blocks that a rocket's split leaves: built by the level builder from the piece's cells, so that they look,
// move and play exactly as a level's own blocks, and handed to the shape catalogue as its templates.

/// Hands the shape catalogue the factory of its blocks and the look of their arrows.
void RegisterSplitBlocks();
