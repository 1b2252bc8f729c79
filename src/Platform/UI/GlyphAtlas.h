#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Texture;

/// A picture kept in the atlas for as long as something holds it; its place may change when the atlas starts over,
/// so read x and y when drawing.
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> pixels;  // a copy, to put it back after the atlas starts over
};

/// One single-channel texture that holds every glyph the interface has drawn, packed in shelves.
///
/// Glyphs are written on the CPU side at once and reach the GPU when the interface draws. When it is full it grows
/// (to 2048 x 2048); past that it starts over empty and the glyphs are drawn anew.
class GlyphAtlas {
public:
    /// Finds room for a `width` x `height` bitmap and copies it there (rows top first); false when it cannot.
    static bool Add(int width, int height, std::span<const uint8_t> pixels, int& x, int& y);
    /// Keeps a single-channel picture (rows top first) in the atlas while the returned region lives; nullptr when
    /// it cannot fit.
    static std::shared_ptr<AtlasRegion> AddRegion(int width, int height, std::vector<uint8_t> pixels);
    /// The centre of a patch of full coverage, in atlas pixels: plain colour drawn through it batches with text.
    static constexpr float kWhiteTexel = 2;
    /// Counts the times the atlas was emptied: glyph caches keyed to an older count are stale.
    static int Generation();
    static int Width();
    static int Height();
    /// Sends what changed to the GPU and returns the texture (GL must be current).
    static const std::shared_ptr<Texture>& Upload();
    /// The coverage at a pixel, for tests.
    static uint8_t At(int x, int y);
};
