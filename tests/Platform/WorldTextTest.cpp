#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/WorldText.h"
#include "ShowcaseBoard.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Rgb ToRgb(Vec4 c) { return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}; }

/// A box of pixels, from the top left, inclusive.
struct PixelBox {
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    bool Empty() const { return maxX < 0; }
    int Width() const { return maxX - minX + 1; }
    int Height() const { return maxY - minY + 1; }
    float CentreX() const { return float(minX + maxX) * 0.5f; }
    float CentreY() const { return float(minY + maxY) * 0.5f; }
};

// An orthographic camera sees 10 x 10 units of the x-y plane, 20 pixels to the unit, over a dark quad behind the
// texts; unlit white on it is exact, so the fill and the ink can be told apart by colour.
class WorldTextTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;
    static constexpr float kPixelsPerUnit = 20;
    static constexpr Vec4 kDark{0.2f, 0.27f, 0.2f, 1};
    enum class Kind { Background, White, Ink, Other };

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Display::Open({.width = kSize, .height = kSize, .headless = true}, error)) << error;
        Renderer::Install();
        // Sizes are read off the raster as drawn: the smoothing pass would shade the edges of strokes a few pixels
        // wide, and the tests measure where the white is.
        Renderer::Settings().smoothEdges = false;
        Node& cameraNode = SceneManager::CreateNode("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        _camera = &cameraNode.Add<Camera>();
        _camera->orthographic = true;
        _camera->orthographicSize = kSize / kPixelsPerUnit / 2;
        Node& quad = SceneManager::CreateNode("Dark quad");
        quad.SetLocalPosition({0, 0, 1});
        quad.Add<MeshFilter>(MeshBuilder::Quad(Vec2(20)));
        quad.Add<MeshRenderer>(Material::Create("Unlit", kDark));
    }
    void TearDown() override {
        Engine::Reset();
        Renderer::Uninstall();
        Display::Close();
    }

    static WorldText& MakeText(std::string text, float size, Vec3 position = {}) {
        Node& node = SceneManager::CreateNode("Text");
        node.SetLocalPosition(position);
        auto& t = node.Add<WorldText>();
        t.SetText(std::move(text));
        t.fontSize = size;
        t.outlineWidth = size * 0.1f;
        return t;
    }

    void Frame() {
        Renderer::Render();
        ASSERT_TRUE(Display::ReadPixels(_pixels, _width, _height));
    }
    Rgb At(int x, int y) const {
        const uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    Kind KindAt(int x, int y) const {
        const Rgb c = At(x, y);
        if (Near(c, {255, 255, 255}, 12)) return Kind::White;
        if (Near(c, ToRgb(Text::kInk), 12)) return Kind::Ink;
        if (Near(c, ToRgb(kDark), 3)) return Kind::Background;
        return Kind::Other;
    }
    PixelBox BoxOf(const std::function<bool(Kind)>& wanted) const {
        PixelBox box;
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
                if (wanted(KindAt(x, y))) {
                    box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
                    box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
                }
        return box;
    }
    PixelBox WhiteBox() const {
        return BoxOf([](Kind k) { return k == Kind::White; });
    }
    /// Everything the text drew on: fill, ink and the blends between them.
    PixelBox TextBox() const {
        return BoxOf([](Kind k) { return k != Kind::Background; });
    }
    /// A world point in pixels from the top left.
    Vec2 PixelOf(Vec3 world) const {
        const Vec3 s = _camera->WorldToScreenPoint(world);
        return {s.x - 0.5f, float(kSize) - s.y - 0.5f};
    }

    Camera* _camera = nullptr;
    std::vector<uint8_t> _pixels;
    int _width = 0, _height = 0;
};

// The fill is white, the ink outline goes round it, and a capital is `fontSize` tall: down the middle of a "3" every
// white stroke is met by ink on both sides, never by the background.
TEST_F(WorldTextTest, WhiteDigitIsEdgedInInkAndACapitalTall) {
    auto& text = MakeText("3", 4);
    Frame();
    const PixelBox white = WhiteBox(), all = TextBox();
    ASSERT_FALSE(white.Empty());
    EXPECT_NEAR(white.Height(), 4 * kPixelsPerUnit, 4);
    const int outline = int(text.outlineWidth * kPixelsPerUnit);
    EXPECT_NEAR(white.minY - all.minY, outline, 2);
    EXPECT_NEAR(all.maxY - white.maxY, outline, 2);
    EXPECT_NEAR(white.CentreY(), kSize / 2, 3);
    EXPECT_NEAR(all.CentreX(), kSize / 2, 3);

    std::vector<Kind> column;  // the kinds met down the middle, blends left out
    for (int y = 0; y < _height; ++y) {
        const Kind k = KindAt(int(white.CentreX()), y);
        if (k != Kind::Other && (column.empty() || column.back() != k)) column.push_back(k);
    }
    ASSERT_GE(column.size(), 5u);
    EXPECT_EQ(column.front(), Kind::Background);
    EXPECT_EQ(column[1], Kind::Ink);
    int whiteRuns = 0;
    for (size_t i = 0; i < column.size(); ++i) {
        if (column[i] != Kind::White) continue;
        ++whiteRuns;
        EXPECT_EQ(column[i - 1], Kind::Ink) << "run " << whiteRuns;
        EXPECT_EQ(column[i + 1], Kind::Ink) << "run " << whiteRuns;
    }
    EXPECT_EQ(whiteRuns, 3);  // the top, middle and bottom of the "3"
}

// Another text, a colour in the markup, and the first text again: each reaches the pixels, and coming back to a text
// draws exactly what it drew before.
TEST_F(WorldTextTest, ChangingTheTextChangesThePixels) {
    auto& text = MakeText("3", 4);
    Frame();
    const std::vector<uint8_t> three = _pixels;

    text.SetText("8");
    Frame();
    int changed = 0;
    for (size_t i = 0; i < _pixels.size(); i += 4) changed += _pixels[i] != three[i];
    EXPECT_GT(changed, 300);

    text.SetText("<color=#FF2020>3</color>");
    Frame();
    const Rgb centreOfStroke = At(kSize / 2 + 10, kSize / 2 - 38);  // the top arc of the "3"
    EXPECT_TRUE(Near(centreOfStroke, {255, 32, 32}, 12)) << centreOfStroke.r << " " << centreOfStroke.g;
    EXPECT_TRUE(WhiteBox().Empty());

    text.SetText("3");
    Frame();
    EXPECT_EQ(_pixels, three);
}

// Hiding the node or disabling the component draws nothing at all, and showing it again draws the same text; a
// shown text costs one draw call.
TEST_F(WorldTextTest, InactiveNodeOrDisabledComponentDrawsNothing) {
    Frame();
    const std::vector<uint8_t> empty = _pixels;
    const int emptyCalls = Renderer::Stats().drawCalls;
    auto& text = MakeText("12", 3);
    Frame();
    const std::vector<uint8_t> shown = _pixels;
    ASSERT_NE(shown, empty);
    EXPECT_EQ(Renderer::Stats().drawCalls, emptyCalls + 1);

    struct Case {
        const char* name;
        std::function<void(bool)> show;
    };
    const Case cases[] = {
        {"inactive node", [&](bool on) { text.node().SetActive(on); }},
        {"disabled component", [&](bool on) { text.SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        c.show(false);
        Frame();
        EXPECT_EQ(_pixels, empty) << c.name;
        EXPECT_EQ(Renderer::Stats().drawCalls, emptyCalls) << c.name;
        c.show(true);
        Frame();
        EXPECT_EQ(_pixels, shown) << c.name;
    }
}

// Inline pictures of the markup draw in the line: one kept in the glyph atlas goes in the text's own draw call, one
// with a texture of its own takes one more.
TEST_F(WorldTextTest, InlineSpritesDrawInTheLine) {
    std::vector<uint8_t> red;
    for (int i = 0; i < 16; ++i) red.insert(red.end(), {255, 0, 0, 255});
    Sprites::Register("red", Sprite::FromTexture(Texture::FromPixels(4, 4, red)));
    Sprites::Register("plain", Sprite::RoundedRect(2));
    Frame();
    const int emptyCalls = Renderer::Stats().drawCalls;
    auto& text = MakeText("<sprite name=\"red\"><sprite name=\"plain\">", 3);
    text.outlineWidth = 0;
    Frame();
    EXPECT_EQ(Renderer::Stats().drawCalls, emptyCalls + 2);
    int redLeft = 0, redRight = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (Near(At(x, y), {255, 0, 0}, 4)) ++(x < kSize / 2 ? redLeft : redRight);
    EXPECT_GT(redLeft, 400);
    EXPECT_EQ(redRight, 0);
    const PixelBox plain = WhiteBox();
    ASSERT_FALSE(plain.Empty());
    EXPECT_GE(plain.minX, kSize / 2 - 1);
    EXPECT_GT(plain.Width() * plain.Height(), 400);
}

// A text wider than `maxWidth` is scaled down as a whole until it fits, outline included; one that fits keeps its
// size.
TEST_F(WorldTextTest, MaxWidthShrinksALongTextToFit) {
    auto& text = MakeText("123456789", 1);
    Frame();
    const PixelBox natural = TextBox(), naturalWhite = WhiteBox();
    ASSERT_GT(natural.Width(), 5 * kPixelsPerUnit);
    EXPECT_EQ(text.FittedScale(), 1);

    text.maxWidth = 4;
    Frame();
    const PixelBox fitted = TextBox();
    EXPECT_LE(fitted.Width(), 4 * kPixelsPerUnit + 1);
    EXPECT_GE(fitted.Width(), 4 * kPixelsPerUnit * 0.9f);
    EXPECT_NEAR(text.Bounds().width, 4, 0.01f);
    EXPECT_NEAR(fitted.CentreX(), kSize / 2, 2);
    // The letters shrink by one factor (the outline keeps its width).
    EXPECT_LT(text.FittedScale(), 0.8f);
    EXPECT_NEAR(float(WhiteBox().Height()) / float(naturalWhite.Height()), text.FittedScale(), 0.05f);

    text.maxWidth = 12;
    Frame();
    EXPECT_EQ(TextBox().Width(), natural.Width());
    EXPECT_EQ(text.FittedScale(), 1);
}

// The alignments put the text's outer edge, its middle, or the capitals' top or baseline at the node.
TEST_F(WorldTextTest, AlignmentMovesTheTextAboutTheNode) {
    using H = WorldText::HorizontalAlignment;
    using V = WorldText::VerticalAlignment;
    struct Case {
        H horizontal;
        V vertical;
    };
    const Vec3 origin{-1, 1, 0};
    auto& text = MakeText("HH", 2, origin);
    const Vec2 at = PixelOf(origin);
    for (const Case c : {Case{H::Left, V::Top}, Case{H::Center, V::Middle}, Case{H::Right, V::Bottom}}) {
        SCOPED_TRACE(int(c.horizontal));
        text.horizontalAlignment = c.horizontal;
        text.verticalAlignment = c.vertical;
        Frame();
        const PixelBox all = TextBox(), white = WhiteBox();
        const Rect bounds = text.Bounds();
        // The letters' side bearings keep their ink a little inside the text's edge.
        switch (c.horizontal) {
            case H::Left:
                EXPECT_NEAR(bounds.x, 0, 1e-4f);
                EXPECT_GE(float(all.minX), at.x - 1);
                EXPECT_LE(float(all.minX), at.x + 6);
                break;
            case H::Center:
                EXPECT_NEAR(bounds.Center().x, 0, 1e-4f);
                EXPECT_NEAR(all.CentreX(), at.x, 1.5f);
                break;
            case H::Right:
                EXPECT_NEAR(bounds.x + bounds.width, 0, 1e-4f);
                EXPECT_LE(float(all.maxX), at.x + 1);
                EXPECT_GE(float(all.maxX), at.x - 6);
                break;
        }
        switch (c.vertical) {
            // Pixel edges: the top of the first white row, the bottom of the last.
            case V::Top: EXPECT_NEAR(float(white.minY) - 0.5f, at.y, 1.5f); break;
            case V::Middle: EXPECT_NEAR(white.CentreY(), at.y, 1.5f); break;
            case V::Bottom: EXPECT_NEAR(float(white.maxY) + 0.5f, at.y, 1.5f); break;
        }
    }
}

// Glyphs are rasterised for the size they cover: twice as near, twice the pixels; a step back of a tenth keeps the
// glyphs it has; and the drawn capital is as tall on screen as the camera says it should be.
TEST_F(WorldTextTest, RasterisesAtTheSizeItCoversOnScreen) {
    _camera->orthographic = false;
    _camera->fieldOfView = 60;
    auto& text = MakeText("5", 1);
    const float emPerCap = 1 / Font::Get(text.weight)->CapHeight();
    auto expectedEm = [&](float distance) {
        const float pixelsPerUnit = float(kSize) / (2 * distance * std::tan(glm::radians(30.f)));
        return emPerCap * pixelsPerUnit;
    };
    struct Step {
        float distance;
        bool rebuilds;
    };
    int last = 0;
    for (const Step s : {Step{10, true}, Step{5, true}, Step{5.6f, false}, Step{20, true}, Step{1.5f, true}}) {
        SCOPED_TRACE(s.distance);
        _camera->node().SetLocalPosition({0, 0, -s.distance});
        Frame();
        const int em = text.RasterPixelSize();
        if (!s.rebuilds) {
            EXPECT_EQ(em, last);
            continue;
        }
        // Never rasterised smaller than it is drawn, and at most one step (6%) larger.
        EXPECT_GE(float(em), expectedEm(s.distance) - 0.5f);
        EXPECT_LE(float(em), expectedEm(s.distance) * 1.06f + 0.5f);
        EXPECT_NEAR(float(WhiteBox().Height()), expectedEm(s.distance) / emPerCap, 2.5f);
        last = em;
    }
}

// Turned edge-on to the camera a text shows nothing unless it faces the camera; behind an opaque wall it shows only
// with the depth test off.
TEST_F(WorldTextTest, BillboardFacesTheCameraAndDepthTestOffDrawsOverWhatIsInFront) {
    auto& text = MakeText("7", 3);
    Node& wall = SceneManager::CreateNode("Wall");
    wall.SetLocalPosition({0, 0, -2});
    wall.Add<MeshFilter>(MeshBuilder::Quad(Vec2(20)));
    wall.Add<MeshRenderer>(Material::Create("Unlit", kDark));
    struct Case {
        const char* name;
        bool edgeOn, behindWall, billboard, depthTest, shows;
    };
    const Case cases[] = {
        {"edge-on", true, false, false, true, false},
        {"edge-on billboard", true, false, true, true, true},
        {"behind the wall", false, true, false, true, false},
        {"behind the wall, no depth test", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        text.node().SetLocalEuler({0, c.edgeOn ? 90.f : 0.f, 0});
        wall.SetActive(c.behindWall);
        text.billboard = c.billboard;
        text.depthTest = c.depthTest;
        Frame();
        EXPECT_EQ(!WhiteBox().Empty(), c.shows) << c.name;
    }
}

// A lit text takes the scene's light: facing away from the sun it is darker than facing it, and unlit is white.
TEST_F(WorldTextTest, LitTextTakesTheLight) {
    auto& text = MakeText("0", 4);
    Node& sun = SceneManager::CreateNode("Sun");
    sun.Add<Light>().shadows = false;
    Frame();
    // A pixel well inside a stroke, found on the unlit text.
    int strokeX = -1;
    for (int x = 0; x + 2 < kSize && strokeX < 0; ++x)
        if (KindAt(x, kSize / 2) == Kind::White && KindAt(x + 2, kSize / 2) == Kind::White) strokeX = x + 1;
    ASSERT_GE(strokeX, 0);
    auto fillLuma = [&] {
        Frame();
        const Rgb c = At(strokeX, kSize / 2);
        return (c.r * 3 + c.g * 6 + c.b) / 10;
    };
    const int unlit = fillLuma();
    text.lit = true;
    sun.SetLocalEuler({0, 0, 0});  // shining along +z, onto the text's face
    const int facing = fillLuma();
    sun.SetLocalEuler({0, 180, 0});
    const int away = fillLuma();
    EXPECT_GE(unlit, 250);
    EXPECT_LT(away, facing - 40);
}

}  // namespace

namespace {

// Blocks on a board, seen from the game's tilted camera, with the counts a frozen, a wooden and a timed block show
// and a gate's level number: the picture is saved for a person to judge. Each text costs one draw call.
TEST(WorldTextShowcaseTest, SavesTheBoardScreenshot) {
    std::string error;
    ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
    Renderer::Install();
    showcase::BuildBoard();
    const auto place = showcase::Place;

    // A text lies on a top face: turned flat, its reading side up, its lines running away from the player.
    std::vector<WorldText*> texts;
    auto label = [&](std::string text, Vec3 position, float size, Vec4 outline = Text::kInk) -> WorldText& {
        Node& node = SceneManager::CreateNode("Count");
        node.SetLocalPosition(position);
        node.SetLocalEuler({90, 0, 0});
        auto& t = node.Add<WorldText>();
        t.SetText(std::move(text));
        t.fontSize = size;
        t.outlineWidth = size * 0.16f;
        t.outlineColor = outline;
        texts.push_back(&t);
        return t;
    };
    struct Block {
        Vec4 color;
        glm::ivec2 cell, size;
        const char* count;
        Vec4 outline;
    };
    const Block blocks[] = {
        {{0.66f, 0.87f, 0.97f, 1}, {0, 0}, {1, 1}, "3", {0.11f, 0.36f, 0.55f, 1}},  // frozen
        {{0.71f, 0.46f, 0.25f, 1}, {4, 6}, {2, 2}, "12", {0.3f, 0.16f, 0.07f, 1}},  // wooden
        {{0.93f, 0.2f, 0.25f, 1}, {1, 3}, {1, 1}, "9", Text::kInk},                 // timed
        {{0.2f, 0.36f, 0.95f, 1}, {0, 7}, {2, 1}, nullptr, {}},
        {{0.62f, 0.38f, 0.93f, 1}, {2, 4}, {1, 2}, nullptr, {}},
        {{0.24f, 0.8f, 0.33f, 1}, {3, 2}, {2, 1}, nullptr, {}},
        {{0.3f, 0.75f, 0.95f, 1}, {5, 0}, {1, 2}, nullptr, {}},
    };
    for (const Block& b : blocks) {
        const Vec3 centre(float(-5 + 2 * b.cell.x + (b.size.x - 1)), 0.45f, float(-7 + 2 * b.cell.y + (b.size.y - 1)));
        place(MeshBuilder::RoundedBox({2.f * float(b.size.x) - 0.14f, 0.7f, 2.f * float(b.size.y) - 0.14f}, 0.3f, 4),
              Material::Create("Lit", b.color), centre);
        if (b.count) label(b.count, centre + Vec3(0, 0.37f, 0), b.size.x > 1 ? 1.2f : 0.8f, b.outline);
    }
    // A gate on the far edge with the level's number on it, and a count seen edge-on that turns to the camera.
    auto gate = Material::Create("Lit", {0.3f, 0.85f, 0.38f, 1});
    place(MeshBuilder::RoundedBox({3.6f, 0.5f, 0.8f}, 0.2f, 4), gate, {0, 0, 8.45f});
    label("24", {0, 0.27f, 8.45f}, 0.5f).outlineWidth = 0.08f;
    auto& floating = label("+5", {-1, 2.2f, -5}, 0.9f);
    floating.billboard = true;

    Renderer::Render();
    const int withTexts = Renderer::Stats().drawCalls;
    ASSERT_TRUE(Display::SaveScreenshot("/tmp/worldtext.png", error)) << error;
    for (WorldText* t : texts) t->SetEnabled(false);
    Renderer::Render();
    EXPECT_EQ(withTexts - Renderer::Stats().drawCalls, int(texts.size()));
    Engine::Reset();
    Renderer::Uninstall();
    Display::Close();
}

}  // namespace
