/*
 * Checks helpers that place, size and animate interface rectangles, on a canvas without a window.
 * Placement cases are table driven and compare the resulting local position with a sum worked out
 * by hand. Animation tests step the engine by fixed frames, looking at the element right after the
 * call, on the way and after the end. The random helpers are tested by seeding the shared source
 * and, for one of them, by replaying a draw to see what the raw number turned into.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UITestSupport.h"
#include "Scripts/Utility/UIUtil.h"

using namespace ui_test;

// Reaches the random draws that the fly-in keeps for its own use.
struct UIUtilProbe {
    static int GetRandomInt(int min, int max) { return UIUtil::GetRandomInt(min, max); }
    static int GetRandomAbsoluteInt(int max) { return UIUtil::GetRandomAbsoluteInt(max); }
    static glm::ivec2 GetRandomAbsoluteVec2Int(int max) { return UIUtil::GetRandomAbsoluteVec2Int(max); }
    static glm::ivec2 GetRandomVec2Int(int max) { return UIUtil::GetRandomVec2Int(max); }
};

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

class UIUtilTest : public WindowlessUI {
protected:
    void SetUp() override {
        WindowlessUI::SetUp();
        Tween::Install();
        canvas = &MakeCanvas();
    }

    // A 200 x 80 reference at (100, 50, 7) and a 40 x 20 target at (0, -30, 5) beside it.
    UIRect& Reference() {
        // The reference has z 7 and the target z 5, so the z in a result tells whether a helper
        // cleared it, took the reference's or kept the target's own.
        UIRect& rect = MakeRect(canvas->node(), "Reference", {0, 0}, {200, 80});
        rect.node().SetLocalPosition({100, 50, 7});
        return rect;
    }
    static UIRect& Target(Node& parent) {
        UIRect& rect = MakeRect(parent, "Target", {0, 0}, {40, 20});
        rect.node().SetLocalPosition({0, -30, 5});
        return rect;
    }
    // Steps the engine by whole frames of 0.05 s unless told otherwise, so five frames are 0.25 s,
    // enough to finish a tween of 0.2 s.
    static void Frames(int count, double frame = 0.05) {
        for (int i = 0; i < count; ++i) Engine::Step(frame);
    }

    Canvas* canvas = nullptr;
};

TEST_F(UIUtilTest, PlacementAndPositionSettersWriteWhatTheirFormulasSay) {
    using Place = std::function<void(UIRect & target, UIRect & reference)>;
    // A case runs one helper on a new pair of rectangles and names the local position the target
    // must end at. The reference is passed along even to the helpers that ignore it.
    struct Case {
        const char* name;
        Place place;
        Vec3 expected;
    };
    // With the factor 0.5, "right of" is the reference's x, half its width and half the target's:
    // 100 + 100 + 20 = 220. "Right in" takes the last part off instead: 180. "Top of" is 50 + 40 +
    // 10 = 100 and "bottom of" 50 - 40 - 10 = 0. The "inside" cases reach the reference's edge:
    // 100 + 100 = 200 to the right, 50 - 40 = 10 downwards. These set z to 0.
    const Case cases[] = {
        {"right of", [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionToRightOf(t, r, 0.5f); }, {220, 50, 0}},
        {"right in", [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionToRightInOf(t, r, 0.5f); }, {180, 50, 0}},
        {"left of", [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionToLeftOf(t, r, 0.5f); }, {-20, 50, 0}},
        {"left in", [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionToLeftInOf(t, r, 0.5f, false); }, {20, 50, 0}},
        {"left in, own y",
         [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionToLeftInOf(t, r, 0.5f, true); },
         {20, -30, 0}},
        {"top of", [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionToTopOf(t, r, 0.5f); }, {100, 100, 0}},
        {"bottom of", [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionToBottomOf(t, r, 0.5f); }, {100, 0, 0}},
        {"above bottom", [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionAboveBottomOf(t, r, 0.5f); }, {100, 20, 0}},
        {"inside, right",
         [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionInsideOf(t, r, Direction::Right, 0.5f); },
         {200, 50, 0}},
        {"inside, down",
         [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionInsideOf(t, r, Direction::Down, 0.5f); },
         {100, 10, 0}},
        {"offsets, beside",
         [](UIRect& t, UIRect& r) {
             // The first pair counts target sizes and the second reference sizes: x moves by 1 x
             // 40 and 0.5 x 200, y by -1 x 20 and 0.25 x 80. Here z comes from the reference.
             UIUtil::SetLocalPositionOfRectToAnotherRect(t, r, {1, -1}, {0.5f, 0.25f});
         },
         {100 + 40 + 100, 50 - 20 + 20, 7}},
        {"offsets, horizontally",
         [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionOfRectToAnotherRectHorizontally(t, r, 1, -0.5f); },
         {100 + 40 - 100, 50, 7}},
        {"offsets, vertically",
         [](UIRect& t, UIRect& r) { UIUtil::SetLocalPositionOfRectToAnotherRectVertically(t, r, 2, 0.5f); },
         {100, 50 + 40 + 40, 7}},
        {"x set", [](UIRect& t, UIRect&) { UIUtil::SetLocalPositionX(t, 9); }, {9, -30, 0}},
        {"y set", [](UIRect& t, UIRect&) { UIUtil::SetLocalPositionY(t, 9); }, {0, 9, 0}},
        {"both set", [](UIRect& t, UIRect&) { UIUtil::SetLocalPosition(t, Vec2(3, 4)); }, {3, 4, 0}},
        {"x changed", [](UIRect& t, UIRect&) { UIUtil::ChangeLocalPositionX(t, 9); }, {9, -30, 5}},
        {"y changed", [](UIRect& t, UIRect&) { UIUtil::ChangeLocalPositionY(t, 9); }, {0, -21, 5}},
        {"hidden",
         [](UIRect& t, UIRect&) {
             // Only the width counts: the element moves left by 1125 from x 0, while its y and z
             // stay.
             UIUtil::HideUIElement(t, {1125, 2436});
         },
         {-1125, -30, 5}},
        {"x read only",
         [](UIRect& t, UIRect&) { EXPECT_EQ(UIUtil::WithLocalPositionX(t, 8), Vec3(8, -30, 5)); },
         {0, -30, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rectangles are made anew for each case, because the helpers overwrite the position
        // that the next case starts from.
        UIRect& reference = Reference();
        UIRect& target = Target(canvas->node());
        c.place(target, reference);
        ExpectNear(target.node().LocalPosition(), c.expected);
    }

    // Inside the reference, offsets count from the origin and the reference's place is left out.
    UIRect& reference = Reference();
    UIRect& child = Target(reference.node());
    // The target is now a child of the reference, so its position is already relative to it: 0 +
    // 40 + 100 = 140 and 0 - 20 + 20 = 0, without the 100 and 50 of the reference.
    UIUtil::SetLocalPositionOfRectToAnotherRect(child, reference, {1, -1}, {0.5f, 0.25f});
    ExpectNear(child.node().LocalPosition(), {140, 0, 0});
    // A rectangle placed against itself also starts from the origin, with both factors counting
    // its own height: 80 + 80 = 160.
    UIUtil::SetLocalPositionOfRectToAnotherRect(reference, reference, {0, 1}, {0, 1});
    ExpectNear(reference.node().LocalPosition(), {0, 160, 0});
}

TEST_F(UIUtilTest, SizesKeepTheSpritesShapeAndTextsFitTheirRectangleAtTheirFontSize) {
    UIRect& rect = MakeRect(canvas->node(), "Icon", {0, 0}, {10, 10});
    auto& image = rect.node().Add<Image>();
    // The sprite is twice as wide as high, so a width of 100 gives a height of 50, and a height of
    // 60 gives a width of 120. The box's own square shape plays no part.
    image.sprite.rect = {0, 0, 300, 150};
    UIUtil::SetSizeKeepRatioY(rect, 100);
    EXPECT_EQ(rect.Size(), Vec2(100, 50));
    UIUtil::SetSizeKeepRatioX(image, 60);
    EXPECT_EQ(rect.Size(), Vec2(120, 60));
    // Sets the width alone; the height of 60 from the step before stays, and the sprite's shape is
    // no longer kept.
    UIUtil::SetSizeX(rect, 30);
    EXPECT_EQ(rect.Size(), Vec2(30, 60));

    struct Case {
        const char* text;
        float size;
        bool wrap;
    };
    const Case cases[] = {
        {"Play", 40, false}, {"Play", 80, false}, {"Level Complete!", 60, false}, {"Level Complete!", 60, true}};
    std::vector<Vec2> fitted;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.size) + (c.wrap ? ", wrapping" : ""));
        // A narrow box: a wrapping text would take many lines in it if the height were measured first.
        UIRect& box = MakeRect(canvas->node(), "Label", {0, 0}, {50, 50});
        auto& text = box.node().Add<Text>();
        text.SetText(c.text);
        text.SetWrap(c.wrap);
        UIUtil::SetTextSize(text, c.size);
        EXPECT_EQ(text.FontSize(), c.size);
        // The box must match the size the text asks for after the call, so these are read once the
        // new font size and box are in place.
        EXPECT_NEAR(box.Size().x, text.PreferredWidth(), 0.01f);
        EXPECT_NEAR(box.Size().y, text.PreferredHeight(), 0.01f);
        EXPECT_TRUE(text.Layout().fits);
        EXPECT_NEAR(text.FittedFontSize(), c.size, 0.01f);  // the text is not shrunk to fit
        fitted.push_back(box.Size());
    }
    // Entries 1 and 0 are the same word at 80 and 40. Glyph widths need not scale exactly, hence
    // the tolerance of a tenth of the smaller width.
    EXPECT_NEAR(fitted[1].x, 2 * fitted[0].x, 0.1f * fitted[0].x);  // twice the font, about twice the width
    EXPECT_EQ(fitted[3], fitted[2]);                                // wrapping or not, one line
}

TEST_F(UIUtilTest, ShowAndHideAnimationsLeaveTheElementReadyAndAppendTheirTweens) {
    const Vec2 canvasSize{1000, 2000};
    UIUtil::TweenList tweens;
    int done = 0;
    const auto count = [&] { ++done; };

    // Any side but Left slides in from the right.
    UIRect& panel = Target(canvas->node());
    // Starts hidden, to show that the slide itself turns the element on.
    panel.node().SetActive(false);
    UIUtil::SlideHorizontal(panel, tweens, canvasSize, 0.2f, Direction::Up, count);
    EXPECT_TRUE(panel.node().ActiveSelf());
    // Read before any frame has run: the element is moved out by the canvas width at once, so it
    // cannot flash at its final place.
    ExpectNear(panel.node().LocalPosition(), {1000, -30, 0});
    Frames(5);
    ExpectNear(panel.node().LocalPosition(), {0, -30, 0});

    // Out to the left: hidden, and back at its place for the next slide in; the routine ends with the tween.
    bool slidOut = false;
    Tracked owner;
    // The routine reaches its captures through this lambda object, so the lambda needs a name and
    // must live until the routine has ended; a temporary would leave the captures dangling.
    auto waitOut = [&]() -> Routine {
        auto out = UIUtil::SlideOutHorizontal(panel, tweens, canvasSize, 0.2f, Direction::Left, count);
        co_await out;
        slidOut = true;
    };
    Routines::Start(owner, waitOut());
    // Two frames are 0.1 s of the 0.2 s slide: well on its way, with the routine still waiting.
    // Four more take it past the end.
    Frames(2);
    EXPECT_LT(panel.node().LocalPosition().x, -100);
    EXPECT_FALSE(slidOut);
    Frames(4);
    EXPECT_TRUE(slidOut);
    EXPECT_FALSE(panel.node().ActiveSelf());
    ExpectNear(panel.node().LocalPosition(), {0, -30, 0});

    UIRect& badge = Target(canvas->node());
    (void)UIUtil::ScaleDown(badge, tweens, 0.1f, count);
    Frames(3);
    EXPECT_FALSE(badge.node().ActiveSelf());
    // The scale is back at 1 once the node is hidden, so the element is not left at zero size when
    // it is next turned on.
    EXPECT_EQ(badge.node().LocalScale(), Vec3(1));

    UIRect& pop = Target(canvas->node());
    // A scale that is neither the start 0 nor the end 2 of the tween, so that finding it again at
    // the end proves it was restored.
    pop.node().SetLocalScale(0.7f);
    UIUtil::ScaleTo(pop, tweens, Vec3(0), Vec3(2), true, 0.1f, Ease::Linear, count);
    Frames(1);
    // One frame of 0.05 s is half of the 0.1 s tween, and halfway from 0 to 2 is 1.
    EXPECT_NEAR(pop.node().LocalScale().x, 1, 1e-4f);  // linear: halfway
    Frames(2);
    EXPECT_EQ(pop.node().LocalScale(), Vec3(0.7f));

    EXPECT_EQ(tweens.size(), 4u);  // one each, none removed
    // The four animations share this counter, so 4 means that the callback ran for each of them
    // and was not repeated in later frames.
    EXPECT_EQ(done, 4);
}

TEST_F(UIUtilTest, TheRandomFlyInStartsFarOutOnADiagonalAndLandsWhereTheElementWas) {
    Random::Seed(7);
    for (int i = 0; i < 40; ++i) {
        UIRect& card = Target(canvas->node());
        UIUtil::TweenList tweens;
        UIUtil::AnimateSizeAndPositionRandomly(card, tweens, 0.2f);
        // Taken before the first frame, while the element still stands at its random starting
        // point.
        const Vec3 start = card.node().LocalPosition();
        EXPECT_EQ(start.x, start.y);
        EXPECT_GE(std::abs(start.x), 1000);
        // A negative draw may be -2000 itself while a positive one stays below 2000; the half
        // leaves room for that end.
        EXPECT_LT(std::abs(start.x), 2000.5f);
        EXPECT_EQ(card.Size().x, card.Size().y);
        EXPECT_LT(card.Size().x, 500);
        EXPECT_EQ(tweens.size(), 2u);
        Frames(5);
        // The target was made with z 5 but lands at z 0: only x and y come back to where they
        // were.
        ExpectNear(card.node().LocalPosition(), {0, -30, 0});
        EXPECT_EQ(card.Size(), Vec2(40, 20));
    }
}

// The draws away from zero skip the band around it, a raw 0 landing on the least magnitude; the absolute ones cover
// [0, max); the vector forms repeat one draw on both axes.
TEST_F(UIUtilTest, RandomDrawsStayInTheirRangesAndKeepClearOfZero) {
    Random::Seed(3);
    std::set<int> awayFromZero, absolute;
    int rawZeros = 0;
    for (int i = 0; i < 800; ++i) {
        auto& engine = Random::Engine();
        // This must be a copy and the engine above a reference: assigning the copy back rewinds
        // the shared source itself, so the helper sees the same draw as the raw call.
        const auto before = engine;
        const int raw = Random::Range(-20, 20);
        engine = before;  // the same draw again, through the helper
        const int value = UIUtilProbe::GetRandomInt(10, 20);
        if (raw == 0) {
            ++rawZeros;
            EXPECT_EQ(value, 10);
        }
        awayFromZero.insert(value);
        absolute.insert(UIUtilProbe::GetRandomAbsoluteInt(5));
    }
    // Without a raw 0 among the draws, the check inside the loop would never have run. With 40
    // equally likely numbers, 800 draws give about 20 of them.
    ASSERT_GT(rawZeros, 0);
    std::set<int> expected{-20, -19, -18, -17, -16, -15, -14, -13, -12, -11, -10};
    // The upper limit is exclusive, so 19 is the largest positive value while -20 can occur: 11
    // negative and 10 positive values in all.
    for (int v = 10; v < 20; ++v) expected.insert(v);
    EXPECT_EQ(awayFromZero, expected);
    EXPECT_EQ(absolute, (std::set<int>{0, 1, 2, 3, 4}));

    for (int i = 0; i < 200; ++i) {
        const glm::ivec2 size = UIUtilProbe::GetRandomAbsoluteVec2Int(500);
        EXPECT_EQ(size.x, size.y);
        EXPECT_TRUE(size.x >= 0 && size.x < 500) << size.x;
        const glm::ivec2 corner = UIUtilProbe::GetRandomVec2Int(1000);
        EXPECT_EQ(corner.x, corner.y);
        // With the one argument 1000, the magnitude runs from that number to twice it, again with
        // 2000 itself left out and -2000 allowed.
        EXPECT_TRUE(std::abs(corner.x) >= 1000 && corner.x >= -2000 && corner.x < 2000) << corner.x;
    }
}

}  // namespace
