#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Platform/Render/Texture.h"
#include "Platform/UI/Shine.h"
#include "UITestSupport.h"

using namespace ui_test;

namespace {

class ShineTest : public HeadlessUI {
protected:
    void SetUp() override {
        HeadlessUI::SetUp();
        canvas = &MakeCanvas();
    }

    /// A red plain image of 400 x 200 canvas units with an upright white band on it.
    Shine& RedWithShine(Vec2 position = {0, 0}) {
        box = &MakeRect(canvas->node(), "Box", position, {400, 200});
        box->node().Add<Image>().color = Vec4(1, 0, 0, 1);
        Shine& shine = box->node().Add<Shine>();
        shine.color = Vec4(1);
        shine.tilt = 0;
        return shine;
    }
    /// The green of the pixel at a fraction `x` across the box, on its middle row: how lit the band is there.
    int GreenAt(float x, float y = 0.5f) const {
        const Rect r = box->ScreenRect();
        return PixelAt(int(r.x + x * r.width), int(r.y + y * r.height))[1];
    }
    /// The column of the box's screen rectangle where a row is brightest.
    int BrightestColumn(int row) const {
        const Rect r = box->ScreenRect();
        int best = 0, bestGreen = -1;
        for (int x = int(r.x) + 1; x < int(r.Max().x) - 1; ++x)
            if (const int g = PixelAt(x, row)[1]; g > bestGreen) best = x, bestGreen = g;
        return best;
    }

    Canvas* canvas = nullptr;
    UIRect* box = nullptr;
};

// The band's centre lies at lerp(-w/2, 1 + w/2, location) across the image for a band w wide (a share of the width),
// fully lit there and fading through a soft profile to nothing at its edges; at 0 and 1 it is out of sight.
TEST_F(ShineTest, TheBandSitsWhereItsLocationSaysWithSoftEdges) {
    Shine& shine = RedWithShine();
    shine.width = 0.5f;
    struct Case {
        float location;
        float centre;  // fraction across the image
    };
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.4f, 0.35f}, Case{0.6f, 0.65f}}) {
        SCOPED_TRACE(c.location);
        shine.location = c.location;
        Render();
        const float half = shine.width / 2;
        EXPECT_GT(GreenAt(c.centre), 245);
        EXPECT_NEAR(GreenAt(c.centre - half / 3), 191, 14) << "a third of the way out";
        EXPECT_NEAR(GreenAt(c.centre + half * 2 / 3), 64, 14) << "two thirds of the way out";
        EXPECT_LT(GreenAt(c.centre - half - 0.02f), 3) << "past the band";
        EXPECT_LT(GreenAt(c.centre + half + 0.02f), 3) << "past the band";
        EXPECT_EQ(PixelAt(int(box->ScreenRect().Center().x), int(box->ScreenRect().y) - 3)[1], 0) << "off the image";
    }
    for (float location : {0.f, 1.f}) {
        shine.location = location;
        Render();
        for (float x = 0.01f; x < 1; x += 0.02f) ASSERT_LT(GreenAt(x), 3) << "location " << location << " at " << x;
    }
    shine.location = 0.5f;
    shine.SetEnabled(false);
    Render();
    EXPECT_LT(GreenAt(0.5f), 3) << "a disabled shine draws nothing";
}

// A positive tilt leans the band's top to the right by the image's height times the tangent of the tilt.
TEST_F(ShineTest, ATiltedBandLeansItsTopToTheRight) {
    Shine& shine = RedWithShine();
    shine.location = 0.5f;
    shine.tilt = 30;
    Render();
    const Rect r = box->ScreenRect();
    const int top = int(r.y + 0.1f * r.height), bottom = int(r.y + 0.9f * r.height);
    const float lean = float(BrightestColumn(top) - BrightestColumn(bottom));
    EXPECT_NEAR(lean, 0.8f * r.height * std::tan(glm::radians(30.f)), 3);
}

// Over a shape of the atlas the band shares the image's batch and stays inside the shape; over a textured picture
// it comes in a plain batch of its own.
TEST_F(ShineTest, TheBandKeepsToAnAtlasShapeInItsBatchAndCoversAPicture) {
    UIRect& disc = MakeRect(canvas->node(), "Disc", {0, 300}, {400, 400});
    auto& shape = disc.node().Add<Image>();
    shape.sprite = Sprite::RoundedRect(200 * canvas->ScaleFactor(), canvas->ScaleFactor());
    shape.type = Image::Type::Sliced;
    shape.color = Vec4(0, 0, 1, 1);
    Shine& onDisc = disc.node().Add<Shine>();
    onDisc.color = Vec4(1);
    onDisc.tilt = 0;
    onDisc.width = 0.5f;
    onDisc.location = 0.2f;  // centred on the disc's left edge: its corners lie in the band, outside the disc
    UIRect& label = MakeRect(canvas->node(), "Label", {0, -100}, {400, 100});
    label.node().Add<Text>().SetText("Shine");
    Render();
    EXPECT_EQ(UI::Stats().drawCalls, 1);
    const Rect d = disc.ScreenRect();
    EXPECT_GT(PixelAt(int(d.x + 3), int(d.Center().y))[1], 200) << "the band on the disc's left edge";
    EXPECT_EQ(PixelAt(int(d.x + 3), int(d.y + 3))[1], 0) << "the band in the disc's cut corner";

    std::vector<uint8_t> dark(4 * 4 * 4, 255);
    for (size_t i = 0; i < dark.size(); i += 4) dark[i] = dark[i + 1] = 40;  // a dark blue picture
    UIRect& picture = MakeRect(canvas->node(), "Picture", {0, -400}, {400, 200});
    picture.node().Add<Image>().sprite = Sprite::FromTexture(Texture::FromPixels(4, 4, dark));
    Shine& onPicture = picture.node().Add<Shine>();
    onPicture.color = Vec4(1);
    onPicture.tilt = 0;
    onPicture.location = 0.5f;
    Render();
    EXPECT_EQ(UI::Stats().drawCalls, 3);
    const Rect p = picture.ScreenRect();
    EXPECT_GT(PixelAt(int(p.Center().x), int(p.Center().y))[1], 245);
    EXPECT_NEAR(PixelAt(int(p.x + 3), int(p.Center().y))[1], 40, 2);
}

}  // namespace
