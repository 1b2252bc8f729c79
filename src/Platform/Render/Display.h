#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The window and its OpenGL ES 3 context, or an off-screen surface of the same kind when there is no display
/// (playtest, tests, CI). Everything that draws assumes Display::Open has succeeded.
class Display {
public:
    struct Options {
        std::string title = "Tintgate";
        int width = 540;  // in window points; the drawable may have more pixels on a dense screen
        int height = 960;
        bool headless = false;  // no window: an off-screen surface of exactly width x height pixels
        bool resizable = true;
        std::string iconPath;  // PNG or SVG, optional
    };

    /// Opens the window (or surface) and the GL context; on failure `error` says why in one line.
    static bool Open(const Options& options, std::string& error);
    static void Close();
    static bool IsOpen();
    static bool IsHeadless();

    /// The size of what is drawn, in pixels.
    static int PixelWidth();
    static int PixelHeight();
    /// Pixels per window point: 2 on a typical high-density screen, 1 off-screen.
    static float PixelDensity();
    /// Changes the off-screen size, or the window's size in points.
    static void Resize(int width, int height);
    /// Called by the app when the window reports a new size.
    static void RefreshSize();

    /// Shows what was drawn (window) or finishes it (off-screen).
    static void Present();
    /// The last drawn frame as tightly packed RGBA rows, top row first.
    static bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    /// Writes the last drawn frame as a PNG.
    static bool SaveScreenshot(const std::string& path, std::string& error);

    /// The frame buffer that holds the finished frame, which ReadPixels reads: the renderer's own off-screen (the
    /// surface there keeps the size it was opened with, so a resized frame would not fit in it), 0 in a window.
    static void SetFrameSource(unsigned framebuffer);

    /// The SDL window, for the app's event loop; nullptr off-screen.
    static void* NativeWindow();
};
