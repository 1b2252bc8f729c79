/*
 * Opens a real window instead of a headless display, draws a lit rounded box under a tilted
 * camera, and saves the picture for a person to look at. The test itself demands only that the
 * window opens and the screenshot is written; the centre colour and the draw time are just
 * printed.
 */
#include <gtest/gtest.h>
#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
TEST(WindowTmp, Draws) {
    std::string error;
    ASSERT_TRUE(Display::Open({.width = 270, .height = 480, .headless = false}, error)) << error;
    Renderer::Install();
    Node& c = SceneManager::CreateNode("Camera");
    c.SetLocalPosition({0, 6, -6});
    c.LookAt({0, 0, 0});
    c.Add<Camera>().edgePass = true;
    SceneManager::CreateNode("Sun").Add<Light>().node().SetEuler({50, -30, 0});
    Node& n = SceneManager::CreateNode("Box");
    n.Add<MeshFilter>(MeshBuilder::RoundedBox({2, 1, 2}, 0.3f, 4));
    n.Add<MeshRenderer>(Material::Create("Lit", {0.2f, 0.8f, 0.3f, 1}));
    for (int i = 0; i < 3; ++i) { Renderer::Render(); }
    ASSERT_TRUE(Display::SaveScreenshot("/tmp/render-window.png", error)) << error;
    std::vector<uint8_t> rgba; int w, h;
    Display::ReadPixels(rgba, w, h);
    // Pixels lie row by row, four bytes each: at 270 by 480 the middle one starts at byte (240 *
    // 270 + 135) * 4 = 259740.
    const uint8_t* p = &rgba[(size_t(h / 2) * w + w / 2) * 4];
    std::printf("window %dx%d centre %d %d %d, %.1f ms\n", w, h, p[0], p[1], p[2], Renderer::Stats().drawMs);
    Display::Present();
    Engine::Reset(); Renderer::Uninstall(); Display::Close();
}
