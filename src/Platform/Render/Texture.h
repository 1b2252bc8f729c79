#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A picture on the GPU. Shared by pointer: the cache keeps only weak references, so a texture that nothing holds
/// is released.
class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmapped };

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// From tightly packed RGBA rows, top row first (straight alpha).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                               Filter filter = Filter::Linear);
    /// A single-channel texture (glyph atlases, masks).
    static std::shared_ptr<Texture> Alpha(int width, int height, std::span<const uint8_t> alpha,
                                          Filter filter = Filter::Linear);
    /// An asset by relative path (PNG, or SVG drawn at `width` x `height` pixels; 0 keeps its own size), cached
    /// while anything holds it. Missing or broken files log an error and give nullptr.
    static std::shared_ptr<Texture> Load(std::string_view relativePath, int width = 0, int height = 0);
    /// Forgets cached files that nothing holds any more.
    static void ReleaseUnused();
    /// A 1x1 white texture, for untextured drawing.
    static const std::shared_ptr<Texture>& White();

    /// Replaces a rectangle of the pixels (RGBA, or one byte per pixel for Alpha textures).
    void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);

    unsigned Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsAlphaOnly() const { return _alphaOnly; }

private:
    Texture() = default;
    static std::shared_ptr<Texture> Make(int width, int height, bool alphaOnly, const uint8_t* pixels, Filter filter);
    unsigned _id = 0;
    int _width = 0, _height = 0;
    bool _alphaOnly = false;
};

/// Decodes a PNG or SVG asset to RGBA without touching the GPU (for tools and tests).
bool DecodeImage(std::string_view relativePath, int width, int height, std::vector<uint8_t>& rgba, int& outWidth,
                 int& outHeight);
