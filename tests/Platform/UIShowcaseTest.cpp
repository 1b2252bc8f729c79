/*
 * Builds a reward popup over a gradient backdrop, draws it in two window sizes, saves a picture of
 * both runs and checks a few pixels and layout results. Shape and Label stretch a graphic inside
 * its parent, PillButton stacks them into a button, and BuildShowcase assembles the scene and
 * hands back pointers to the parts the test reads. Lengths are in canvas units; Style turns them
 * into pixels for sprites, so the canvas scale has to be known before any shape is made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Render/Texture.h"
#include "Platform/UI/Layout.h"
#include "UITestSupport.h"

using namespace ui_test;

// A popup as the game builds them, drawn over the backdrop: the picture of the interface that a person checks.

namespace {
// The channels are plain byte fractions with no gamma step, so 0x4B becomes 75 / 255 = 0.294 and
// the corner check can compare screen bytes with the same hex digits.
Vec4 Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xff) / 255.f, float(rgb >> 8 & 0xff) / 255.f, float(rgb & 0xff) / 255.f, alpha};
}

const Vec4 kInk = Hex(0x1B1447);

// Sprites are generated at screen resolution: at scale 0.48 a radius of 50 units is drawn 24
// pixels wide. The scale is passed on with the sprite as well.
struct Style {
    float scale;  // pixels per canvas unit
    Sprite Rounded(float radius) const { return Sprite::RoundedRect(radius * scale, scale); }
};

// Insets run left, bottom, right, top. Negative ones grow the shape past its parent, which is how
// the rims are made.
Image& Shape(Node& parent, std::string name, const Sprite& sprite, Vec4 color, Vec4 insets = Vec4(0)) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.Stretch(insets);
    auto& image = rect.node().Add<Image>();
    image.sprite = sprite;
    image.type = Image::Type::Sliced;
    image.color = color;
    // Decoration stays out of pointer hits; PillButton turns this back on for its face.
    image.raycastTarget = false;
    return image;
}

Text& Label(Node& parent, std::string text, float size, FontWeight weight, float outline, Vec4 insets = Vec4(0)) {
    UIRect& rect = UIRect::Create(parent, "Label");
    rect.Stretch(insets);
    auto& label = rect.node().Add<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetWeight(weight);
    label.outlineWidth = outline;
    // The shadow drops by 0.8 of the outline, so an outline of 5 gives an offset of -4. The comma
    // keeps both assignments under the if.
    if (outline > 0) label.shadowColor = Vec4(Vec3(kInk), 0.9f), label.shadowOffset = {0, -outline * 0.8f};
    return label;
}

/// A pill button: an ink rim, a darker lip, a face that sinks onto the lip when pressed, a gloss and a label.
Button& PillButton(Node& parent, const Style& style, std::string name, Vec2 position, Vec2 size, unsigned face,
                   unsigned lip, std::string text) {
    UIRect& rect = MakeRect(parent, std::move(name), position, size);
    constexpr float kLip = 12, kRim = 6;
    const float radius = size.y * 0.5f;
    // The radius grows by the same 6 units as the outset, which keeps the rim evenly thick around
    // the corners.
    Shape(rect.node(), "Rim", style.Rounded(radius + kRim), kInk, Vec4(-kRim));
    Shape(rect.node(), "Lip", style.Rounded(radius), Hex(lip));
    // The bottom inset of 12 leaves that much of the lip showing below the face.
    Image& faceImage = Shape(rect.node(), "Face", style.Rounded(radius), Hex(face), {0, kLip, 0, 0});
    faceImage.gradientBottom = Vec4(0.86f, 0.86f, 0.86f, 1);
    faceImage.raycastTarget = true;
    Shape(faceImage.node(), "Gloss", style.Rounded(radius * 0.5f), Vec4(1, 1, 1, 0.28f),
          {radius * 0.5f, size.y * 0.5f, radius * 0.5f, 8});
    Text& label = Label(faceImage.node(), std::move(text), size.y * 0.46f, FontWeight::Black, 5, {24, 4, 24, 0});
    label.SetWrap(false);
    auto& button = rect.node().Add<Button>();
    button.targetGraphic = &faceImage;
    // Gloss and label are children of the face, so they sink with it while rim and lip stay put.
    // The offset of -9 leaves 3 of the lip's 12 units visible.
    button.sinkTarget = faceImage.node();
    button.pressedOffset = {0, -kLip * 0.75f};
    return button;
}

/// A gold coin with an ink rim and a lighter inner disc, drawn at `pixels` across.
std::shared_ptr<Texture> CoinTexture(int pixels) {
    std::vector<uint8_t> rgba(size_t(pixels) * pixels * 4);
    const float r = pixels * 0.5f;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // Distance is measured from the pixel's centre, hence the half.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const Vec4 c = d > r * 0.86f ? kInk : d > r * 0.62f ? Hex(0xF2A516) : Hex(0xFFD046);
            // Alpha falls to zero over the last pixel of the radius, which smooths the edge: with
            // r = 15.5, a distance of 15.2 gives 0.3. Colour stays ink out there, so linear
            // filtering blends in no foreign tint.
            const float coverage = std::clamp(r - d, 0.f, 1.f);
            uint8_t* p = &rgba[(size_t(y) * pixels + x) * 4];
            p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255);
            p[3] = uint8_t(coverage * 255);
        }
    return Texture::FromPixels(pixels, pixels, rgba, Texture::Filter::Linear);
}

// These pointers own nothing; they refer to components living in the scene and are good while
// their nodes exist.
struct Showcase {
    Text* title = nullptr;
    Button* continueButton = nullptr;
    Button* doubleButton = nullptr;
    Image* progress = nullptr;
    Text* japanese = nullptr;
};

Showcase BuildShowcase() {
    Showcase refs;
    Canvas& backdrop = MakeCanvas(-10, "Backdrop");
    backdrop.portraitColumn = false;
    UIRect& sky = UIRect::Create(backdrop.node(), "Sky");
    sky.Stretch();
    auto& skyImage = sky.node().Add<Image>();
    skyImage.color = Hex(0x4B3CC4);
    // The bottom colour is a factor on the image's colour, so dividing target by base gives it:
    // for red, 36 / 75 = 0.48.
    skyImage.gradientBottom = Hex(0x241A6B) / Hex(0x4B3CC4);
    skyImage.gradientBottom.a = 1;

    Canvas& canvas = MakeCanvas(0, "Popup Canvas");
    // The scale factor read next comes from this layout pass: 540 / 1125 = 0.48, or 0.4 in the 450
    // window.
    UI::RebuildLayout();
    const Style style{canvas.ScaleFactor()};
    const float coinPixels = std::round(64 * style.scale);
    // The name is the one the Double button's sprite tag asks for. At scale 0.48 the texture is 31
    // pixels across, rounded from 30.72.
    Sprites::Register("coin", Sprite::FromTexture(CoinTexture(int(coinPixels)), style.scale));

    UIRect& popup = MakeRect(canvas.node(), "Popup", {0, 40}, {900, 1160});
    Shape(popup.node(), "Rim", style.Rounded(86), kInk, Vec4(-8));
    Shape(popup.node(), "Panel", style.Rounded(78), Hex(0x6A5AE0));
    Shape(popup.node(), "Panel Light", style.Rounded(70), Hex(0x8677F0), {10, 24, 10, 10});
    Shape(popup.node(), "Panel Face", style.Rounded(66), Hex(0x6A5AE0), {14, 30, 14, 18});
    Node& body = Shape(popup.node(), "Body", style.Rounded(48), Hex(0xFFF4DC), {44, 50, 44, 150}).node();
    auto& bodyShade = Shape(body, "Shade", style.Rounded(48), Hex(0xFFE7B8), {0, 0, 0, 0});
    // Zero alpha at the bottom fades the shade into the body's lighter cream.
    bodyShade.gradientBottom = Vec4(1, 1, 1, 0);
    bodyShade.color.a = 1;

    // A y of 580 is half the popup's height of 1160, so the ribbon straddles its top edge.
    UIRect& ribbon = MakeRect(popup.node(), "Ribbon", {0, 580}, {720, 170});
    Shape(ribbon.node(), "Rim", style.Rounded(56), kInk, Vec4(-7));
    Shape(ribbon.node(), "Lip", style.Rounded(50), Hex(0xE0871C));
    Image& ribbonFace = Shape(ribbon.node(), "Face", style.Rounded(50), Hex(0xFFC247), {0, 14, 0, 0});
    ribbonFace.gradientBottom = Vec4(1, 0.88f, 0.8f, 1);
    Shape(ribbonFace.node(), "Gloss", style.Rounded(22), Vec4(1, 1, 1, 0.3f), {30, 90, 30, 10});
    refs.title = &Label(ribbonFace.node(), "Level Complete!", 84, FontWeight::Black, 7, {30, 8, 30, 4});
    refs.title->SetWrap(false);

    // The picture: a coin in a burst, and what it earned.
    UIRect& burst = MakeRect(body, "Burst", {0, 250}, {300, 300});
    auto& burstImage = burst.node().Add<Image>();
    burstImage.sprite = style.Rounded(150);
    burstImage.type = Image::Type::Sliced;
    burstImage.color = Hex(0xFFE08A, 0.55f);
    UIRect& coin = MakeRect(body, "Coin", {0, 250}, {230, 230});
    auto& coinImage = coin.node().Add<Image>();
    coinImage.sprite = Sprite::FromTexture(CoinTexture(int(std::round(230 * style.scale))), style.scale);
    coinImage.preserveAspect = true;
    UIRect& reward = MakeRect(body, "Reward", {0, 60}, {500, 120});
    auto& rewardText = reward.node().Add<Text>();
    rewardText.SetText("+ 40");
    rewardText.SetFontSize(110);
    rewardText.SetWeight(FontWeight::Black);
    rewardText.color = Hex(0xFFC02E);
    rewardText.outlineWidth = 8;

    // Progress toward the next chest, filled two thirds.
    UIRect& track = MakeRect(body, "Track", {0, -40}, {620, 56});
    Shape(track.node(), "Rim", style.Rounded(34), kInk, Vec4(-6));
    Shape(track.node(), "Groove", style.Rounded(28), Hex(0x3B2F8F));
    refs.progress = &Shape(track.node(), "Fill", style.Rounded(28), Hex(0x4CD964), {4, 4, 4, 4});
    refs.progress->fillAmount = 0.66f;
    refs.progress->gradientBottom = Vec4(0.8f, 0.85f, 0.8f, 1);
    Label(track.node(), "12 / 18", 40, FontWeight::ExtraBold, 4).SetWrap(false);

    // The two buttons are 130 high and 150 apart, leaving 20 units between them, or 8 between
    // their rims.
    refs.doubleButton = &PillButton(body, style, "Double", {0, -165}, {560, 130}, 0x3FA9F5, 0x1F6FC0,
                                    "Get x2  <sprite name=\"coin\"> 80");
    refs.continueButton = &PillButton(body, style, "Continue", {0, -315}, {560, 130}, 0x4CD964, 0x25A03C, "Continue");

    UIRect& line = MakeRect(body, "Japanese", {0, -425}, {700, 70});
    refs.japanese = &line.node().Add<Text>();
    refs.japanese->SetText("レベルクリア！コインを獲得しました");
    refs.japanese->SetFontSize(44);
    refs.japanese->SetWeight(FontWeight::Bold);
    refs.japanese->color = kInk;
    return refs;
}
}  // namespace

class UIShowcaseTest : public HeadlessUI, public ::testing::WithParamInterface<Vec2> {
protected:
    // The base SetUp calls this virtual when opening the display, so the parameter decides the
    // surface size.
    Vec2 WindowSize() const override { return GetParam(); }
};

TEST_P(UIShowcaseTest, PopupOverBackdrop) {
    Showcase refs = BuildShowcase();
    Render();
    // The two sizes write to different files, so neither run replaces the other's picture.
    const std::string path = GetParam().x == 540 ? "/tmp/ui-showcase.png" : "/tmp/ui-showcase-450.png";
    std::string error;
    ASSERT_TRUE(Display::SaveScreenshot(path, error)) << error;

    // The title fits its ribbon at full size, the Japanese line shows, and the bar is two thirds green.
    EXPECT_TRUE(refs.title->Layout().fits);
    EXPECT_GT(refs.title->FittedFontSize(), 70);
    // The line has 17 characters, so more than 10 placed glyphs means most of it was laid out.
    EXPECT_GT(refs.japanese->Layout().placed.size(), 10u);
    const Rect bar = refs.progress->Area().ScreenRect();
    // The samples at 0.3 and 0.9 lie on either side of the 0.66 fill. Green there is 217 dimmed to
    // no less than 184, against 47 in the groove.
    const auto filled = PixelAt(int(bar.x + bar.width * 0.3f), int(bar.Center().y));
    const auto empty = PixelAt(int(bar.x + bar.width * 0.9f), int(bar.Center().y));
    EXPECT_GT(filled[1], 150);
    EXPECT_LT(empty[1], 100);
    // The top corner shows the backdrop's indigo.
    const auto corner = PixelAt(1, 1);
    EXPECT_NEAR(corner[0], 0x4B, 3);
    EXPECT_NEAR(corner[2], 0xC4, 3);
    // Shapes and letters share the atlas: only the two coin pictures break the batch.
    EXPECT_LE(UI::Stats().drawCalls, 5);
}

// At 1125 units across, these windows are 2000 and 2500 units tall.
INSTANTIATE_TEST_SUITE_P(Sizes, UIShowcaseTest, ::testing::Values(Vec2(540, 960), Vec2(450, 1000)));
