#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"

/// Draws the frame: every enabled camera in order of depth with the renderables it sees, then the screen overlays.
///
/// One frame: the shadow map of the light, then for each camera its opaque things front to back, its edge pass, the
/// outlines, its transparent things back to front; then anti-aliasing is resolved into the frame's buffer, the
/// overlays draw over it, and the picture is ready for Display::Present or Display::SaveScreenshot (off-screen it stays
/// in the renderer's own buffer, which Display reads). With no camera the screen shows the backdrop gradient.
class Renderer {
public:
    struct Options {
        /// Four samples per pixel smooth the edges, at about twice the cost of a frame on a software renderer.
        bool msaa = false;
        int msaaSamples = 4;
        /// Without multisampling, a screen pass smooths the jagged edges of the 3D picture (not the overlays).
        bool smoothEdges = true;
        int shadowMapSize = 1024;
        Vec4 backdropTop{0.294f, 0.235f, 0.769f, 1};     // #4B3CC4
        Vec4 backdropBottom{0.141f, 0.102f, 0.420f, 1};  // #241A6B
        /// The edge pass's lines: the interface's ink (#1B1447), at partial strength in alpha.
        Vec4 inkColor{0.106f, 0.078f, 0.278f, 0.6f};
        /// A crease whose normals differ by this much (1 - cosine of the angle) draws a line; the borders between
        /// objects always do.
        float edgeCreaseThreshold = 0.35f;
    };

    struct FrameStats {
        int drawCalls = 0;
        int64_t triangles = 0;
        int cameras = 0;
        /// From the start of Render until the GPU had finished the frame, in milliseconds.
        double drawMs = 0;
    };

    /// Prepares drawing; called by the app once Display::Open has succeeded (Render calls it when it has not been).
    static void Install();
    static bool IsInstalled();
    /// Frees the GPU resources; call before Display::Close.
    static void Uninstall();
    static Options& Settings();

    /// Draws one frame.
    static void Render();

    /// Adds a screen-space pass that runs after the 3D picture is on screen, in the order added; the UI draws its
    /// canvases here. It is called with the frame's buffer bound (the default one in a window, the renderer's own
    /// off-screen: draw into whatever is bound), the viewport on the whole drawable, depth test, culling and scissor
    /// off, and alpha blending on. A name used again replaces the pass.
    static void AddOverlay(std::string name, std::function<void()> draw);
    static void RemoveOverlay(std::string_view name);

    /// What the last frame took.
    static const FrameStats& Stats();
    /// Drops cache entries (textures, shared meshes) that nothing holds any more, and the GPU copies they kept.
    static void ReleaseUnused();
};
