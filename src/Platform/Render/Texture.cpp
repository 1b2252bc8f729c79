#include "Platform/Render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/RenderInternal.h"

namespace {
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

std::shared_ptr<Texture> Texture::Make(int width, int height, bool alphaOnly, const uint8_t* pixels, Filter filter) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_alphaOnly = alphaOnly;
    render_internal::SelectScratchTextureUnit();
    glGenTextures(1, &texture->_id);
    glBindTexture(GL_TEXTURE_2D, texture->_id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, width, height, 0, alphaOnly ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    ApplyFilter(filter);
    if (filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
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
    SDL_Surface* loaded = path.extension() == ".svg" ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_Load_RW(file, 0);
    SDL_RWclose(file);
    if (!loaded) {
        Log::Error("Cannot decode image \"{}\": {}", path.string(), IMG_GetError());
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    outWidth = converted->w;
    outHeight = converted->h;
    rgba.resize(size_t(outWidth) * outHeight * 4);
    SDL_LockSurface(converted);
    for (int row = 0; row < outHeight; ++row) {
        const auto* src = static_cast<const uint8_t*>(converted->pixels) + row * converted->pitch;
        std::copy(src, src + outWidth * 4, rgba.data() + size_t(row) * outWidth * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

std::shared_ptr<Texture> Texture::Load(std::string_view relativePath, int width, int height) {
    const std::string key = fmt::format("{}@{}x{}", relativePath, width, height);
    auto& cache = Cache();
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
