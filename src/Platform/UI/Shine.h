#pragma once

#include <cstddef>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Image;
class UIMeshBuilder;

/// A soft highlight band laid across the Image on its node, leaning like a glint on glass; sweep `location` from 0
/// to 1 and it crosses the whole image.
///
/// The band is drawn right after the image's own triangles and only over them, so it follows a fill or a radial
/// sweep. Over a shape of the glyph atlas (rounded panels, plain colours) it shares the image's batch and keeps to
/// the shape's outline; over a textured picture it needs a plain batch of its own and covers the picture's whole
/// drawn area, transparent parts included, since a picture's own colours could only darken it.
class Shine : public Component {
public:
    /// Where the band's centre lies across the image: 0 just before its first corner and 1 just past its last, so
    /// that the band is out of sight at both ends.
    float location = 0;
    /// The colour at the band's centre; it fades out toward both edges, and the image's alpha multiplies it.
    Vec4 color{1, 1, 1, 0.6f};
    /// How wide the band is, as a share of the image's width.
    float width = 0.25f;
    /// How far the band leans from upright, in degrees; positive leans its top to the right.
    float tilt = 25;

    /// Adds the band over the triangles that `image` wrote into `mesh` from vertex `first` on.
    void Populate(UIMeshBuilder& mesh, size_t first, const Image& image) const;
};
