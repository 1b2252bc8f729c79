#pragma once

// Builders and pointer shortcuts shared by the interface tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Render/Display.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"

namespace ui_test {

inline constexpr double kFrame = 1.0 / 60;

/// A root canvas scaled from the 1125-wide reference, as the game's are.
inline Canvas& MakeCanvas(int sortOrder = 0, std::string name = "Canvas") {
    Node& node = SceneManager::CreateNode(std::move(name));
    auto& canvas = node.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    node.Add<CanvasScaler>();
    return canvas;
}

/// A child rectangle with a fixed size, centred at `position` from its parent's centre.
inline UIRect& MakeRect(Node& parent, std::string name, Vec2 position, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

/// A button with a plain image that counts its clicks.
inline Button& MakeButton(Node& parent, std::string name, Vec2 position, Vec2 size, int& clicks) {
    UIRect& rect = MakeRect(parent, std::move(name), position, size);
    rect.node().Add<Image>();
    auto& button = rect.node().Add<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
}

/// The centre of a rectangle in window pixels from the top left.
inline Vec2 CentreOf(const UIRect& rect) { return rect.ScreenRect().Center(); }

inline void Send(PointerEvent::Phase phase, Vec2 position, int finger = 0) {
    const PointerEvent e{finger, position, phase};
    EventSystem::Process(std::span<const PointerEvent>(&e, 1));
}

inline void Tap(Vec2 position) {
    Send(PointerEvent::Phase::Down, position);
    Send(PointerEvent::Phase::Up, position);
}

/// A straight drag in `steps` moves, one frame each.
inline void Drag(Vec2 from, Vec2 to, int steps = 10) {
    Send(PointerEvent::Phase::Down, from);
    Engine::Step(kFrame);
    for (int i = 1; i <= steps; ++i) {
        Send(PointerEvent::Phase::Move, glm::mix(from, to, float(i) / float(steps)));
        Engine::Step(kFrame);
    }
    Send(PointerEvent::Phase::Up, to);
}

/// Opens the off-screen surface and installs the interface; closes and resets everything after.
class HeadlessUI : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const Vec2 size = WindowSize();
        ASSERT_TRUE(Display::Open({.width = int(size.x), .height = int(size.y), .headless = true}, error)) << error;
        UI::Install();
    }
    virtual Vec2 WindowSize() const { return {540, 960}; }
    void TearDown() override {
        Engine::Reset();
        Display::Close();
    }

    /// Draws a frame on a cleared surface and reads it back.
    void Render(Vec4 clear = Vec4(0, 0, 0, 1));
    /// The pixel at window pixel (x, y) from the top left, as RGBA bytes.
    std::array<uint8_t, 4> PixelAt(int x, int y) const;

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

/// The interface without a window: layout and pointers need no GL.
class WindowlessUI : public ::testing::Test {
protected:
    void SetUp() override {
        UI::SetScreenSize(540, 960);
        UI::Install();
    }
    void TearDown() override { Engine::Reset(); }
};

}  // namespace ui_test
