#pragma once

// The measures of the board's look, in one place. World units unless said otherwise; a tile is 2 wide.

#include "Platform/Core/Math.h"

namespace BoardLook {

inline constexpr float kTileSize = 2;

// Heights above the board's floor.
inline constexpr float kTileTop = 0.22f;
inline constexpr float kFrameTop = 0.95f;
/// Where a block's pivot stands; the block keeps this height while it moves.
inline constexpr float kBlockHeight = 1.3f;
/// A block model is one unit per cell; this scale makes a cell nearly a tile wide and gives it its thickness.
inline constexpr Vec3 kBlockScale{1.98f, 1.98f, 1.5f};

// A block model, in its own units (a cell is 1 wide), heights from its pivot.
inline constexpr float kBlockGap = 0.035f;      // from the cell's edge to the body's side
inline constexpr float kBlockBevel = 0.13f;     // the rounded top edge of the body
inline constexpr float kBlockTopHeight = 0.1f;  // the body's flat top
inline constexpr float kBlockBottomHeight = -0.6f;
inline constexpr float kBlockCornerRadius = 0.3f;
inline constexpr float kBlockFilletRadius = 0.12f;
inline constexpr float kFaceMargin = 0.14f;  // from the cell's edge to the foot of its raised face
inline constexpr float kFaceBevel = 0.07f;
inline constexpr float kFaceRise = 0.05f;
inline constexpr float kFaceCornerRadius = 0.31f;

// Tiles and the frame, in world units.
inline constexpr float kTileGap = 0.09f;  // from the cell's edge to a tile's side
inline constexpr float kTileBevel = 0.07f;
inline constexpr float kTileCornerRadius = 0.34f;
inline constexpr float kFrameWidth = 0.78f;  // from the floor's edge to the frame's outside
inline constexpr float kFrameBevel = 0.22f;
inline constexpr float kFrameCornerRadius = 0.6f;  // on the floor's outline, so the outside is rounder still
inline constexpr float kFrameNotchRadius = 0.95f;  // concave corners: kept above the frame's width

// A gate: a bar lying in the frame, as long as its span.
inline constexpr float kGateWidth = 0.7f;
inline constexpr float kGateHeight = 0.34f;
inline constexpr float kGateEndGap = 0.12f;  // from each end of its span
/// How far the gate's centre lies outside the floor's edge.
inline constexpr float kGateOffset = kFrameWidth * 0.5f;

}  // namespace BoardLook
