#include <gtest/gtest.h>

#include "Platform/UI/GlyphAtlas.h"
#include "UITestSupport.h"

using namespace ui_test;

namespace {
Text& MakeText(Node& parent, std::string content, Vec2 size, float fontSize = 60) {
    UIRect& rect = MakeRect(parent, "Text", {0, 0}, size);
    auto& text = rect.node().Add<Text>();
    text.SetText(std::move(content));
    text.SetFontSize(fontSize);
    return text;
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 0.05f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Max().x <= outer.Max().x + slack &&
           inner.Max().y <= outer.Max().y + slack;
}
}  // namespace

class TextTest : public WindowlessUI {};

// Whatever the box, the text shrinks until it fits inside it, and only as far as it must; a word too long for a
// line shrinks the text rather than being cut.
TEST_F(TextTest, ShrinksToFitItsBoxAndNeverExceedsIt) {
    Canvas& canvas = MakeCanvas();
    struct Case {
        const char* content;
        Vec2 box;
        bool wrap;
        bool shrinks;
    };
    const Case cases[] = {
        {"Level Complete!", {900, 120}, false, false},
        {"Level Complete!", {220, 120}, false, true},
        {"Tap the blocks to slide them out through the gates", {300, 140}, true, true},
        {"Congratulations", {150, 400}, true, true},
        {"ステージクリア！おめでとうございます", {240, 100}, true, true},
        {"Line one\nLine two\nLine three", {600, 100}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        Text& text = MakeText(canvas.node(), c.content, c.box);
        text.SetWrap(c.wrap);
        text.outlineWidth = 6;
        const TextLayout& layout = text.Layout();
        EXPECT_TRUE(layout.fits);
        EXPECT_EQ(text.FittedFontSize() < 60, c.shrinks) << text.FittedFontSize();
        EXPECT_TRUE(Inside(text.TextBounds(), text.Area().GetRect()));
        if (c.shrinks) {
            // Only as far as it must: a little larger would overflow.
            text.SetBestFit(false);
            text.SetFontSize(text.FittedFontSize() * 1.05f);
            EXPECT_FALSE(text.Layout().fits);
        }
    }
}

// Preferred sizes are the text's natural measure: one line's width, and the height wrapped at the current width.
TEST_F(TextTest, PreferredSizeMeasuresTheText) {
    Canvas& canvas = MakeCanvas();
    Text& one = MakeText(canvas.node(), "Play", {1000, 200});
    Text& two = MakeText(canvas.node(), "Play Play", {1000, 200});
    EXPECT_GT(one.PreferredWidth(), 60);
    EXPECT_NEAR(two.PreferredWidth() - one.PreferredWidth(),
                one.PreferredWidth() + Font::Get(FontWeight::ExtraBold)->Advance(U' ') * 60, 0.5f);
    const float line = one.PreferredHeight();
    two.Area().SetSizeDelta({one.PreferredWidth() + 10, 200});
    EXPECT_NEAR(two.PreferredHeight(), 2 * line, line * 0.5f);
}

// Markup sets sizes, colours and weights, closes back to the outer style, shows inline sprites, and leaves tags
// it does not know as text.
TEST_F(TextTest, RichTextTagsStyleTheirCharacters) {
    Sprites::Register("coin", Sprite{});
    const RichText rich = RichText::Parse(
        "a<size=20>b<color=#FF000080>c</color></size><b>d</b><sprite name=\"coin\"><size=50%>e</size><x>",
        FontWeight::Medium, 40, true);
    ASSERT_EQ(rich.chars.size(), 9u);
    auto at = [&](size_t i) { return rich.chars[i]; };
    EXPECT_EQ(at(0).size, 40);
    EXPECT_FALSE(at(0).hasColor);
    EXPECT_EQ(at(1).size, 20);
    EXPECT_TRUE(at(2).hasColor);
    EXPECT_EQ(at(2).color, Vec4(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(at(2).size, 20);
    EXPECT_EQ(at(3).weight, FontWeight::ExtraBold);
    EXPECT_EQ(at(3).size, 40);
    EXPECT_EQ(at(4).sprite, 0);
    EXPECT_EQ(at(5).size, 20);
    EXPECT_EQ(at(5).code, U'e');
    EXPECT_EQ(at(6).code, U'<');  // "<x>" is not a tag
    EXPECT_EQ(RichText::Parse("<b>a</b>", FontWeight::Bold, 40, false).chars.size(), 8u);
}

// Japanese has its glyphs in the font, breaks between ideographs without cutting, and rasterises.
TEST_F(TextTest, JapaneseTextProducesGlyphs) {
    Font* font = Font::Get(FontWeight::Black);
    ASSERT_NE(font, nullptr);
    for (char32_t c : std::u32string(U"レベル獲得！")) EXPECT_TRUE(font->HasGlyph(c)) << uint32_t(c);
    const Font::Bitmap& glyph = font->Glyph(U'獲', 48);
    EXPECT_GT(glyph.width, 30);
    EXPECT_GT(glyph.height, 30);
    int lit = 0;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) lit += GlyphAtlas::At(glyph.x + x, glyph.y + y) > 128;
    EXPECT_GT(lit, 200);
    const Font::Bitmap& outlined = font->Glyph(U'獲', 48, 4);
    EXPECT_NEAR(outlined.width, glyph.width + 8, 1);

    Canvas& canvas = MakeCanvas();
    Text& text = MakeText(canvas.node(), "レベルクリアおめでとう", {250, 400}, 50);
    text.SetBestFit(false);
    EXPECT_TRUE(text.Layout().fits);
    EXPECT_EQ(text.Layout().lineCount, 3);  // five ideographs a line
    EXPECT_EQ(text.Layout().placed.size(), 11u);
}

class TextDrawTest : public HeadlessUI {};

// Drawn, the shrunk text's pixels stay inside its rectangle; a coloured run comes out in its colour.
TEST_F(TextDrawTest, DrawnTextStaysInItsBoxInItsColours) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeText(canvas.node(), "Fantastic <color=#FF0000>Combo</color>", {300, 90}, 120);
    text.SetWrap(false);
    text.outlineWidth = 6;
    Render();
    const Rect box = text.Area().ScreenRect();
    int red = 0, white = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto p = PixelAt(x, y);
            if (p[0] + p[1] + p[2] < 40) continue;
            if (!box.Contains({x + 0.5f, y + 0.5f})) ++outside;
            red += p[0] > 200 && p[1] < 60 && p[2] < 60;
            white += p[0] > 230 && p[1] > 230 && p[2] > 230;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
    EXPECT_LT(text.FittedFontSize(), 60);
}
