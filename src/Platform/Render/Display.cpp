/*
 * Owns the one SDL window and its OpenGL ES context, kept in a single file-wide State that the
 * static methods share. Open fills it, RefreshSize and Resize keep its pixel size current, and
 * Close resets it. Frames leave either through Present or through ReadPixels, which SaveScreenshot
 * uses to write a PNG. Without a window, RefreshSize, Resize and Present do nothing and ReadPixels
 * returns false.
 */
#include "Platform/Render/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "Platform/Core/Log.h"

namespace {
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
    int pixelWidth = 0, pixelHeight = 0;
    float density = 1;
    unsigned frameSource = 0;
};
State state;

// The icon is optional: an empty path, a file that does not open or an image that does not decode
// leaves the window as it was, with no error.
void SetIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return;
    // Neither loader closes the stream (the 0 tells IMG_Load_RW not to), so it is closed once
    // below for both.
    SDL_Surface* icon = path.ends_with(".svg") ? IMG_LoadSizedSVG_RW(file, 256, 256) : IMG_Load_RW(file, 0);
    SDL_RWclose(file);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}
}  // namespace

bool Display::Open(const Options& options, std::string& error) {
    // A second call while the window is open succeeds without looking at its options; Close must
    // come first for new ones to count.
    if (state.window) return true;
    state.headless = options.headless;
    // SDL picks its video driver during initialisation, so the hint has to be set before it.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot open a display: {}", SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and context; set later they would not
    // affect them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.headless) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    }
    state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!state.window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) {
        // The message is taken before the clean-up, whose own SDL calls could replace it. The
        // clean-up also clears the window pointer, so IsOpen stays false and Open can be tried
        // again.
        error = fmt::format("no OpenGL ES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_MakeCurrent(state.window, state.context);
    // The frame loop paces itself; vertical sync would make playtest wait on nothing.
    SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
    if (!options.headless) {
        SDL_SetWindowMinimumSize(state.window, 240, 400);
        SetIcon(state.window, options.iconPath);
    }
    RefreshSize();
    Log::Info("Display: {} on {}, {}x{} pixels", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), state.pixelWidth, state.pixelHeight);
    return true;
}

void Display::Close() {
    // The context goes before the window it was made for.
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    // Resetting everything also returns the frame source to 0, so no frame buffer id outlives its
    // context.
    state = State{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsOpen() { return state.window != nullptr; }
bool Display::IsHeadless() { return state.headless; }
int Display::PixelWidth() { return state.pixelWidth; }
int Display::PixelHeight() { return state.pixelHeight; }
float Display::PixelDensity() { return state.density; }

void Display::RefreshSize() {
    if (!state.window) return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(state.window, &w, &h);
    SDL_GL_GetDrawableSize(state.window, &pw, &ph);
    // Falls back to the window's size in points if SDL reports an empty drawable. A window 540
    // points wide with a 1080 pixel drawable gets density 2.
    state.pixelWidth = pw > 0 ? pw : w;
    state.pixelHeight = ph > 0 ? ph : h;
    state.density = w > 0 ? float(state.pixelWidth) / float(w) : 1.f;
}

void Display::Resize(int width, int height) {
    if (!state.window) return;
    SDL_SetWindowSize(state.window, width, height);
    RefreshSize();
    // RefreshSize has just written both sizes from what SDL reports, so this override must follow
    // it.
    if (state.headless) {
        // The off-screen surface keeps the size it was made with; drawing goes to frame buffers of this size.
        state.pixelWidth = width;
        state.pixelHeight = height;
    }
}

void Display::Present() {
    if (!state.window) return;
    if (state.headless)
        glFinish();
    else
        SDL_GL_SwapWindow(state.window);
}

bool Display::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!state.window) return false;
    width = state.pixelWidth;
    height = state.pixelHeight;
    // Four bytes per pixel; the cast makes the product size_t, so it is not computed in int.
    rgba.assign(size_t(width) * height * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state.frameSource);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows run bottom up.
    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, while the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + y * row;
        uint8_t* b = rgba.data() + (height - 1 - y) * row;
        std::copy(a, a + row, swap.data());
        std::copy(b, b + row, a);
        std::copy(swap.data(), swap.data() + row, b);
    }
    return glGetError() == GL_NO_ERROR;
}

bool Display::SaveScreenshot(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) {
        error = "cannot read the frame";
        return false;
    }
    // The surface borrows the pixels instead of copying them, so rgba must live until the surface
    // is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = fmt::format("cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

void Display::SetFrameSource(unsigned framebuffer) { state.frameSource = framebuffer; }

void* Display::NativeWindow() { return state.headless ? nullptr : state.window; }
