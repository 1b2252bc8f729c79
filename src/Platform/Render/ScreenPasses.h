#pragma once

// Passes that cover the screen: the backdrop gradient, the ink lines of the edge pass and the smoothing of jagged
// edges. Renderer-internal.

#include "Platform/Core/Math.h"

namespace render_internal {

/// The game's backdrop: a vertical gradient over the current viewport; `behind` draws it only where the depth buffer
/// is still clear.
void DrawBackdrop(Vec4 top, Vec4 bottom, bool behind = false);

struct EdgeStyle {
    Vec4 ink;  // alpha: strength
    float creaseThreshold;
};
/// Ink along the borders between objects and the creases of their surfaces, read from the full-frame `surface`
/// texture (normals in rgb, object ids in alpha, 1 where nothing was drawn), within a camera's `viewport` (pixels:
/// x, y, width, height).
void DrawEdges(unsigned surface, const EdgeStyle& style, glm::ivec4 viewport);

/// Copies the `picture` texture (`width` by `height` pixels) over the current viewport, blurring along the edges it
/// finds where the brightness steps, so silhouettes look smooth without drawing several samples per pixel.
void DrawSmoothed(unsigned picture, int width, int height);

}  // namespace render_internal
