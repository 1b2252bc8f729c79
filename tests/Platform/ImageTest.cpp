#include <gtest/gtest.h>

#include "Platform/UI/Mask.h"
#include "Platform/UI/UIMaterial.h"
#include "UITestSupport.h"

using namespace ui_test;

class ImageTest : public HeadlessUI {
protected:
    /// The share of a screen rectangle's pixels that came out lit.
    float LitShare(const Rect& r, Rect part) const {
        part = {r.x + part.x * r.width, r.y + part.y * r.height, part.width * r.width, part.height * r.height};
        int lit = 0, all = 0;
        for (int y = int(part.y) + 1; y < int(part.Max().y) - 1; ++y)
            for (int x = int(part.x) + 1; x < int(part.Max().x) - 1; ++x, ++all) lit += PixelAt(x, y)[0] > 128;
        return all ? float(lit) / float(all) : 0.f;
    }
};

// The grey-scale material draws a colour as a grey of its own brightness, in a batch of its own, and leaves the
// graphics without it in their colours.
TEST_F(ImageTest, TheGreyScaleMaterialGreysOnlyItsGraphics) {
    Canvas& canvas = MakeCanvas();
    UIRect& plain = MakeRect(canvas.node(), "Plain", {-200, 0}, {200, 200});
    plain.node().Add<Image>().color = Vec4(1, 0, 0, 1);
    UIRect& greyed = MakeRect(canvas.node(), "Greyed", {200, 0}, {200, 200});
    auto& image = greyed.node().Add<Image>();
    image.color = Vec4(1, 0, 0, 1);
    image.material = UIMaterial::GreyScale();
    Render();
    EXPECT_EQ(UI::Stats().drawCalls, 2);
    const Vec2 p = plain.ScreenRect().Center(), g = greyed.ScreenRect().Center();
    const auto red = PixelAt(int(p.x), int(p.y));
    EXPECT_GT(red[0], 240);
    EXPECT_LT(red[1], 15);
    const auto grey = PixelAt(int(g.x), int(g.y));
    EXPECT_NEAR(grey[0], 0.299 * 255, 3);
    EXPECT_NEAR(grey[1], grey[0], 2);
    EXPECT_NEAR(grey[2], grey[0], 2);
}

// A filled image at one half draws exactly the half its method and origin say, plain or sliced.
TEST_F(ImageTest, FilledAtOneHalfDrawsHalf) {
    struct Case {
        const char* name;
        Image::Type type;
        Image::FillMethod method;
        int origin;
        Rect lit, dark;  // fractions of the rectangle, from its top left
    };
    const Case cases[] = {
        {"left", Image::Type::Filled, Image::FillMethod::Horizontal, 0, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}},
        {"right", Image::Type::Filled, Image::FillMethod::Horizontal, 1, {0.5f, 0, 0.5f, 1}, {0, 0, 0.5f, 1}},
        {"bottom", Image::Type::Filled, Image::FillMethod::Vertical, 0, {0, 0.5f, 1, 0.5f}, {0, 0, 1, 0.5f}},
        // Clockwise from the bottom, half a turn sweeps the left half.
        {"radial", Image::Type::Filled, Image::FillMethod::Radial360, 0, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}},
        {"sliced", Image::Type::Sliced, Image::FillMethod::Horizontal, 0, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}},
    };
    Canvas& canvas = MakeCanvas();
    UI::RebuildLayout();
    std::vector<Image*> images;
    for (size_t i = 0; i < std::size(cases); ++i) {
        UIRect& rect = MakeRect(canvas.node(), cases[i].name, {0, 800 - 380 * float(i)}, {400, 300});
        auto& image = rect.node().Add<Image>();
        image.color = Vec4(1, 0, 0, 1);
        image.type = cases[i].type;
        image.fillMethod = cases[i].method;
        image.fillOrigin = cases[i].origin;
        image.fillAmount = 0.5f;
        if (image.type == Image::Type::Sliced) image.sprite = Sprite::RoundedRect(4, canvas.ScaleFactor());
        images.push_back(&image);
    }
    Render();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Rect r = images[i]->Area().ScreenRect();
        EXPECT_GT(LitShare(r, cases[i].lit), 0.97f);
        EXPECT_LT(LitShare(r, cases[i].dark), 0.03f);
    }
}

// Plain shapes and letters share one texture, so a screen of them is one draw call; a mask's clip starts a new
// batch, and what it clips is not drawn.
TEST_F(ImageTest, BatchesBreakOnlyOnTextureOrClipChanges) {
    Canvas& canvas = MakeCanvas();
    for (int i = 0; i < 10; ++i) {
        UIRect& rect = MakeRect(canvas.node(), "Box", {-400 + 80 * float(i), 0}, {60, 60});
        rect.node().Add<Image>().sprite = Sprite::RoundedRect(float(i % 3 + 2), canvas.ScaleFactor());
        UIRect& label = MakeRect(rect.node(), "Label", {0, 0}, {60, 60});
        label.node().Add<Text>().SetText(std::to_string(i));
    }
    Render();
    EXPECT_EQ(UI::Stats().drawCalls, 1);

    UIRect& window = MakeRect(canvas.node(), "Window", {0, -400}, {200, 200});
    window.node().Add<RectMask>();
    UIRect& big = MakeRect(window.node(), "Big", {0, 0}, {600, 600});
    big.node().Add<Image>().color = Vec4(0, 1, 0, 1);
    Render();
    EXPECT_EQ(UI::Stats().drawCalls, 2);
    const Rect clip = window.ScreenRect(), drawn = big.ScreenRect();
    EXPECT_GT(PixelAt(int(clip.Center().x), int(clip.Center().y))[1], 200);
    EXPECT_LT(PixelAt(int(drawn.x + 5), int(drawn.y + 5))[1], 50);
}

// A display closed and opened again draws as before: nothing of the old context is used in the new one.
TEST_F(ImageTest, DrawsAgainAfterTheDisplayIsReopened) {
    Canvas& canvas = MakeCanvas();
    UIRect& box = MakeRect(canvas.node(), "Box", {0, 0}, {400, 400});
    box.node().Add<Image>().color = Vec4(1, 0, 0, 1);
    UIRect& label = MakeRect(canvas.node(), "Label", {0, 400}, {600, 200});
    label.node().Add<Text>().SetText("Again");
    Render();
    Display::Close();
    std::string error;
    ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
    Render();
    EXPECT_EQ(PixelAt(270, 480)[0], 255);
    int white = 0;
    const Rect r = label.ScreenRect();
    for (int y = int(r.y); y < int(r.Max().y); ++y)
        for (int x = int(r.x); x < int(r.Max().x); ++x) white += PixelAt(x, y)[1] > 200;
    EXPECT_GT(white, 200);
}

// A shape mask clips to its graphic's shape, also when hidden itself; nested, the inner one clips within the outer,
// and what follows the masks draws unclipped.
TEST_F(ImageTest, ShapeMaskClipsToItsGraphic) {
    Canvas& canvas = MakeCanvas();
    UIRect& disc = MakeRect(canvas.node(), "Disc", {0, 300}, {400, 400});
    auto& shape = disc.node().Add<Image>();
    shape.sprite = Sprite::RoundedRect(200 * canvas.ScaleFactor(), canvas.ScaleFactor());
    shape.type = Image::Type::Sliced;
    disc.node().Add<Mask>().showMaskGraphic = false;
    UIRect& red = MakeRect(disc.node(), "Red", {0, 0}, {800, 800});
    red.node().Add<Image>().color = Vec4(1, 0, 0, 1);
    UIRect& inner = MakeRect(disc.node(), "Inner", {200, 0}, {200, 200});
    inner.node().Add<Image>().color = Vec4(0, 0, 0, 1);
    inner.node().Add<Mask>();
    UIRect& green = MakeRect(inner.node(), "Green", {0, 0}, {600, 600});
    green.node().Add<Image>().color = Vec4(0, 1, 0, 1);
    UIRect& after = MakeRect(canvas.node(), "After", {0, -400}, {300, 300});
    after.node().Add<Image>().color = Vec4(0, 0, 1, 1);
    Render();

    const Rect d = disc.ScreenRect(), in = inner.ScreenRect();
    EXPECT_EQ(PixelAt(int(d.x + d.width * 0.3f), int(d.Center().y))[0], 255) << "inside the disc";
    EXPECT_EQ(PixelAt(int(d.x + 3), int(d.y + 3))[0], 0) << "the disc's corner is cut";
    EXPECT_EQ(PixelAt(int(in.Center().x - 5), int(in.Center().y))[1], 255) << "inner mask, inside both";
    EXPECT_EQ(PixelAt(int(in.Max().x - 3), int(in.Center().y))[1], 0) << "inner mask, outside the disc";
    EXPECT_EQ(PixelAt(int(d.x - 10), int(d.Center().y))[0], 0) << "outside the mask's rectangle";
    const Rect a = after.ScreenRect();
    EXPECT_EQ(PixelAt(int(a.x + 2), int(a.y + 2))[2], 255) << "after the masks";
}
