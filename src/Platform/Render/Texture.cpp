/*
 * Turns image files and raw pixel arrays into GL textures. Each way of creating one ends in Make,
 * which uploads level 0, sets the sampling and, for mipmapped textures, fills the smaller levels.
 * Load decodes a file on the CPU through DecodeImage, hands the pixels to FromPixels and notes the
 * result in a shared map of weak pointers, so asking twice for a picture in use gives the same
 * object. Creating, updating and deleting need a current GL context; DecodeImage does not.
 */
#include "Platform/Render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/RenderInternal.h"

namespace {
// Acts on the texture bound at the moment, so Make calls it after binding. GL has no mipmapped
// modes for magnification, so Mipmapped uses GL_LINEAR there.
void ApplyFilter(Texture::Filter filter) {
    const GLint min = filter == Texture::Filter::Nearest     ? GL_NEAREST
                      : filter == Texture::Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR
                                                             : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::map<std::string, std::weak_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
    return cache;
}
}  // namespace

Texture::~Texture() {
    if (_id) glDeleteTextures(1, &_id);
}

namespace {
// Each smaller level averages 2x2 texels of the one above, as GL's own mipmap generation does; a software GL does
// that by compiling a shader on its first use for each format, which costs a frame as long as a dozen ordinary ones.
void UploadMipmaps(int width, int height, int channels, GLenum format, GLenum layout, const uint8_t* pixels) {
    std::vector<uint8_t> above(pixels, pixels + size_t(width) * size_t(height) * size_t(channels)), below;
    // Runs until both sides are 1, because GL treats a mipmapped texture with missing levels as
    // incomplete. A 5x3 picture gives 2x1 and then 1x1; its fifth column and third row do not
    // enter the averages.
    for (int level = 1; width > 1 || height > 1; ++level) {
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        below.resize(size_t(w) * size_t(h) * size_t(channels));
        for (int y = 0; y < h; ++y) {
            // The clamp matters once a side has shrunk to 1: both samples then come from row 0
            // instead of past the end.
            const size_t r0 = size_t(std::min(2 * y, height - 1)) * size_t(width);
            const size_t r1 = size_t(std::min(2 * y + 1, height - 1)) * size_t(width);
            for (int x = 0; x < w; ++x) {
                const size_t c0 = size_t(std::min(2 * x, width - 1)), c1 = size_t(std::min(2 * x + 1, width - 1));
                for (int c = 0; c < channels; ++c) {
                    const auto at = [&](size_t row, size_t column) {
                        return int(above[(row + column) * channels + c]);
                    };
                    // Adding 2 rounds to nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 gives 11
                    // where 42 / 4 would give 10.
                    below[(size_t(y) * size_t(w) + size_t(x)) * size_t(channels) + size_t(c)] =
                        uint8_t((at(r0, c0) + at(r0, c1) + at(r1, c0) + at(r1, c1) + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, level, GLint(format), w, h, 0, layout, GL_UNSIGNED_BYTE, below.data());
        std::swap(above, below);
        width = w;
        height = h;
    }
}
}  // namespace

std::shared_ptr<Texture> Texture::Make(int width, int height, bool alphaOnly, const uint8_t* pixels, Filter filter) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_alphaOnly = alphaOnly;
    render_internal::SelectScratchTextureUnit();
    glGenTextures(1, &texture->_id);
    glBindTexture(GL_TEXTURE_2D, texture->_id);
    // Rows are tightly packed, while GL assumes 4-byte alignment by default: a one-channel row 5
    // wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = alphaOnly ? GL_R8 : GL_RGBA8, layout = alphaOnly ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
    ApplyFilter(filter);
    if (filter == Filter::Mipmapped) {
        // Null pixels only reserve storage, so there is nothing to average here and GL is left to
        // create the levels.
        if (pixels)
            UploadMipmaps(width, height, alphaOnly ? 1 : 4, format, layout, pixels);
        else
            glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba, Filter filter) {
    return Make(width, height, false, rgba.empty() ? nullptr : rgba.data(), filter);
}

std::shared_ptr<Texture> Texture::Alpha(int width, int height, std::span<const uint8_t> alpha, Filter filter) {
    return Make(width, height, true, alpha.empty() ? nullptr : alpha.data(), filter);
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    render_internal::SelectScratchTextureUnit();
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

bool DecodeImage(std::string_view relativePath, int width, int height, std::vector<uint8_t>& rgba, int& outWidth,
                 int& outHeight) {
    const auto path = Assets::Find(relativePath);
    if (path.empty()) {
        Log::Error("Missing image \"{}\"", relativePath);
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Log::Error("Cannot open image \"{}\": {}", path.string(), SDL_GetError());
        return false;
    }
    // Only SVGs take the wanted size; other formats ignore it. Neither call closes the file, so it
    // is closed below whether decoding worked or not.
    SDL_Surface* loaded = path.extension() == ".svg" ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_Load_RW(file, 0);
    SDL_RWclose(file);
    if (!loaded) {
        Log::Error("Cannot decode image \"{}\": {}", path.string(), IMG_GetError());
        return false;
    }
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order GL_RGBA expects.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    outWidth = converted->w;
    outHeight = converted->h;
    rgba.resize(size_t(outWidth) * outHeight * 4);
    SDL_LockSurface(converted);
    // Copied row by row because a surface's pitch may exceed width * 4, while the result must have
    // no gaps.
    for (int row = 0; row < outHeight; ++row) {
        const auto* src = static_cast<const uint8_t*>(converted->pixels) + row * converted->pitch;
        std::copy(src, src + outWidth * 4, rgba.data() + size_t(row) * outWidth * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

std::shared_ptr<Texture> Texture::Load(std::string_view relativePath, int width, int height) {
    // The size is part of the key, so one SVG drawn at 64x64 and at 128x128 makes two entries.
    const std::string key = fmt::format("{}@{}x{}", relativePath, width, height);
    auto& cache = Cache();
    // An entry whose texture has died fails to lock and falls through to a fresh decode, which
    // overwrites it. Failed loads are not remembered, so the next request tries the file again.
    if (auto it = cache.find(key); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!DecodeImage(relativePath, width, height, rgba, w, h)) return nullptr;
    auto texture = FromPixels(w, h, rgba, Filter::Mipmapped);
    cache[key] = texture;
    return texture;
}

void Texture::ReleaseUnused() {
    auto& cache = Cache();
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
}

const std::shared_ptr<Texture>& Texture::White() {
    static const uint8_t white[4] = {255, 255, 255, 255};
    static std::shared_ptr<Texture> texture = FromPixels(1, 1, white, Filter::Nearest);
    return texture;
}
