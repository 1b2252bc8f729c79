/*
 * Packs glyph and picture bitmaps into one single-channel image in memory and mirrors it to a
 * texture. Add finds room on a shelf, a full-width row of items of like height. When there is none
 * the image grows, and at its largest it is emptied, which raises the generation and makes earlier
 * glyph positions stale; held regions are placed again and their positions updated. Upload sends
 * what has changed since its last call and needs a current GL context.
 */
#include "Platform/UI/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Render/Texture.h"

namespace {
constexpr int kInitialSize = 512;
constexpr int kMaximumSize = 2048;
constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge
constexpr int kWhiteSize = 4;

struct Shelf {
    int y, height, x;
};

struct State {
    int width = kInitialSize, height = kInitialSize;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kInitialSize) * kInitialSize, 0);
    std::vector<Shelf> shelves;
    int nextY = 0;
    int generation = 0;
    int dirtyMin = 0, dirtyMax = 0;  // rows to send
    bool resized = true;
    std::shared_ptr<Texture> texture;
    std::vector<std::weak_ptr<AtlasRegion>> regions;
};

// Doubles the shorter side, or the height of a square: 512x512, 512x1024, 1024x1024 (width by
// height). Placed items keep their pixel positions, so the generation stays, but coordinates
// divided by Width() or Height() change.
void Grow(State& s) {
    const int width = s.height > s.width ? s.width * 2 : s.width;
    const int height = s.height > s.width ? s.height : s.height * 2;
    std::vector<uint8_t> grown(size_t(width) * height, 0);
    for (int row = 0; row < s.height; ++row)
        std::copy_n(s.pixels.begin() + size_t(row) * s.width, s.width, grown.begin() + size_t(row) * width);
    s.pixels = std::move(grown);
    s.width = width;
    s.height = height;
    s.resized = true;
}

bool Reserve(State& s, int w, int h, int& x, int& y) {
    // A shelf takes items from three quarters of its height up to all of it: one 40 high takes 30
    // to 40, while an item of 29 looks further or opens a new shelf.
    for (Shelf& shelf : s.shelves)
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= s.width) {
            x = shelf.x, y = shelf.y;
            shelf.x += w;
            return true;
        }
    if (w > s.width || s.nextY + h > s.height) return false;
    s.shelves.push_back({s.nextY, h, w});
    x = 0, y = s.nextY;
    s.nextY += h;
    return true;
}

// Must run while there are no shelves: the fill writes at the top left corner, which is where
// Reserve then puts the first item.
void AddWhite(State& s) {
    int x = 0, y = 0;
    Reserve(s, kWhiteSize + kPadding, kWhiteSize + kPadding, x, y);
    for (int row = 0; row < kWhiteSize; ++row) std::fill_n(s.pixels.begin() + size_t(row) * s.width, kWhiteSize, 255);
    s.dirtyMin = 0, s.dirtyMax = std::max(s.dirtyMax, kWhiteSize);
}

void Copy(State& s, std::span<const uint8_t> pixels, int width, int height, int x, int y) {
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + size_t(row) * width, width, s.pixels.begin() + size_t(y + row) * s.width + x);
    // An empty range starts at this item: for rows 100 to 119 only those are sent, not everything
    // from row 0.
    if (s.dirtyMax <= s.dirtyMin) s.dirtyMin = y, s.dirtyMax = y;
    s.dirtyMin = std::min(s.dirtyMin, y);
    s.dirtyMax = std::max(s.dirtyMax, y + height);
}

State& Get() {
    static State state = [] {
        State s;
        AddWhite(s);
        return s;
    }();
    return state;
}
}  // namespace

bool GlyphAtlas::Add(int width, int height, std::span<const uint8_t> pixels, int& x, int& y) {
    State& s = Get();
    const int w = width + kPadding, h = height + kPadding;
    bool emptied = false;
    // The loop ends in all cases: growth stops at the maximum, and the atlas is emptied at most
    // once per call.
    while (!Reserve(s, w, h, x, y)) {
        if (s.width < kMaximumSize || s.height < kMaximumSize) {
            Grow(s);
            continue;
        }
        if (emptied) return false;  // a single glyph larger than the whole atlas
        emptied = true;
        Log::Warning("Glyph atlas full at {}x{}: starting over", s.width, s.height);
        std::fill(s.pixels.begin(), s.pixels.end(), 0);
        s.shelves.clear();
        s.nextY = 0;
        AddWhite(s);
        ++s.generation;
        // The size is the same, but every pixel was cleared, so the whole image has to be sent.
        s.resized = true;
        // Held pictures come back first, at new places.
        std::erase_if(s.regions, [](auto& weak) { return weak.expired(); });
        for (auto& weak : s.regions)
            if (auto region = weak.lock()) {
                Reserve(s, region->width + kPadding, region->height + kPadding, region->x, region->y);
                Copy(s, region->pixels, region->width, region->height, region->x, region->y);
            }
    }
    Copy(s, pixels, width, height, x, y);
    return true;
}

std::shared_ptr<AtlasRegion> GlyphAtlas::AddRegion(int width, int height, std::vector<uint8_t> pixels) {
    auto region = std::make_shared<AtlasRegion>();
    // The region joins the list only after Add, so an emptying inside that call does not place it
    // twice.
    if (!Add(width, height, pixels, region->x, region->y)) return nullptr;
    region->width = width, region->height = height;
    region->pixels = std::move(pixels);
    // Held weakly: once the caller drops the region, its space is given up at the next emptying.
    Get().regions.push_back(region);
    return region;
}

int GlyphAtlas::Generation() { return Get().generation; }
int GlyphAtlas::Width() { return Get().width; }
int GlyphAtlas::Height() { return Get().height; }
uint8_t GlyphAtlas::At(int x, int y) { return Get().pixels[size_t(y) * Get().width + x]; }

const std::shared_ptr<Texture>& GlyphAtlas::Upload() {
    State& s = Get();
    if (s.texture && !glIsTexture(s.texture->Id())) {
        // A texture of a closed display: kept, never deleted, as its name may now belong to another texture.
        static std::vector<std::shared_ptr<Texture>> abandoned;
        abandoned.push_back(std::move(s.texture));
    }
    if (s.resized || !s.texture) {
        s.texture = Texture::Alpha(s.width, s.height, s.pixels, Texture::Filter::Linear);
        s.resized = false;
    } else if (s.dirtyMax > s.dirtyMin) {
        const size_t offset = size_t(s.dirtyMin) * s.width;
        const size_t count = size_t(s.dirtyMax - s.dirtyMin) * s.width;
        s.texture->Update(0, s.dirtyMin, s.width, s.dirtyMax - s.dirtyMin,
                          std::span<const uint8_t>(s.pixels.data() + offset, count));
    }
    s.dirtyMin = s.dirtyMax = 0;
    return s.texture;
}
