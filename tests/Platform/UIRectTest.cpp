#include <gtest/gtest.h>

#include "Platform/UI/Layout.h"
#include "UITestSupport.h"

using namespace ui_test;

namespace {
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}
}  // namespace

class UIRectTest : public WindowlessUI {};

// The canvas follows the window through the scaler: 1125 units across, so a pixel is 1125 / width units; a wider
// window than 9:16 keeps a centred column.
TEST_F(UIRectTest, AnchorsAndPivotsGiveTheirRectsUnderTheScaler) {
    struct Case {
        int width, height;
        float columnX, columnWidth;
    };
    for (const Case c : {Case{540, 960, 0, 540}, Case{450, 1000, 0, 450}, Case{1280, 720, 437, 405}}) {
        SCOPED_TRACE(fmt::format("{}x{}", c.width, c.height));
        UI::SetScreenSize(c.width, c.height);
        Canvas& canvas = MakeCanvas();
        const float s = c.columnWidth / 1125.f;
        UI::RebuildLayout();
        EXPECT_NEAR(canvas.ScaleFactor(), s, 1e-5f);
        EXPECT_NEAR(canvas.Size().x, 1125, 0.01f);
        EXPECT_NEAR(canvas.Size().y, float(c.height) / s, 0.05f);

        // Top left corner, pivot at its own top left, 20 right and 30 down.
        UIRect& corner = UIRect::Create(canvas.node(), "Corner");
        corner.SetAnchors({0, 1}, {0, 1});
        corner.SetPivot({0, 1});
        corner.SetSizeDelta({200, 100});
        corner.SetAnchoredPosition({20, -30});
        ExpectRect(corner.ScreenRect(), {c.columnX + 20 * s, 30 * s, 200 * s, 100 * s}, "corner");

        // Stretched with insets left 10, bottom 20, right 30, top 40.
        UIRect& fill = UIRect::Create(canvas.node(), "Fill");
        fill.Stretch({10, 20, 30, 40});
        ExpectRect(fill.ScreenRect(), {c.columnX + 10 * s, 40 * s, c.columnWidth - 40 * s, float(c.height) - 60 * s},
                   "stretched");
        EXPECT_EQ(fill.OffsetMin(), Vec2(10, 20));
        EXPECT_EQ(fill.OffsetMax(), Vec2(-30, -40));

        // Bottom centre, pivot at its bottom, scaled by its node: it grows upwards from the pivot.
        UIRect& badge = UIRect::Create(fill.node(), "Badge");
        badge.SetAnchors({0.5f, 0}, {0.5f, 0});
        badge.SetPivot({0.5f, 0});
        badge.SetSizeDelta({100, 50});
        badge.node().SetLocalScale(2);
        const float fillCentre = c.columnX + 10 * s + (c.columnWidth - 40 * s) / 2;
        ExpectRect(badge.ScreenRect(), {fillCentre - 100 * s, float(c.height) - 20 * s - 100 * s, 200 * s, 100 * s},
                   "scaled badge");
        Destroy(canvas.node());
        Engine::Step(kFrame);
    }
}

// A parent that changes size keeps its children's anchored positions and stretches; moving a node through its
// transform moves its anchored position with it.
TEST_F(UIRectTest, ParentResizeKeepsAnchoredPositions) {
    Canvas& canvas = MakeCanvas();
    UIRect& panel = MakeRect(canvas.node(), "Panel", {0, 0}, {400, 300});
    UIRect& right = UIRect::Create(panel.node(), "Right");
    right.SetAnchors({1, 0.5f}, {1, 0.5f});
    right.SetSizeDelta({50, 50});
    right.SetAnchoredPosition({-40, 0});
    UIRect& band = UIRect::Create(panel.node(), "Band");
    band.SetAnchors({0, 0}, {1, 0});
    band.SetPivot({0.5f, 0});
    band.SetSizeDelta({-20, 60});

    panel.SetSizeDelta({600, 300});
    UI::RebuildLayout();
    EXPECT_EQ(right.AnchoredPosition(), Vec2(-40, 0));
    EXPECT_NEAR(right.node().LocalPosition().x, 300 - 40, 1e-4f);
    EXPECT_EQ(band.Size(), Vec2(580, 60));

    right.node().SetLocalPosition({200, 10, 0});
    EXPECT_EQ(right.AnchoredPosition(), Vec2(-100, 10));
    right.SetInsetAndSizeFromParentEdge(UIRect::Edge::Top, 5, 80);
    EXPECT_NEAR(right.GetRect().Max().y + right.node().LocalPosition().y, 150 - 5, 1e-4f);
    EXPECT_EQ(right.Size(), Vec2(50, 80));
}

// The safe area insets a panel by the part of the window a notch covers.
TEST_F(UIRectTest, SafeAreaInsetsToTheClearPart) {
    UI::SetSafeArea({0, 48, 540, 960 - 48 - 24});
    Canvas& canvas = MakeCanvas();
    UIRect& safe = UIRect::Create(canvas.node(), "Safe");
    safe.node().Add<SafeArea>();
    UI::RebuildLayout();
    ExpectRect(safe.ScreenRect(), {0, 48, 540, 888}, "safe area");
}
