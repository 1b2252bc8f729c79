#include <gtest/gtest.h>

#include "Platform/UI/Layout.h"
#include "UITestSupport.h"

using namespace ui_test;

class LayoutTest : public WindowlessUI {
protected:
    /// A child's rectangle in its parent's space, measured from the parent's top-left corner (y down).
    static Rect FromTopLeft(const UIRect& child) {
        UI::RebuildLayout();
        const Rect parent = child.ParentRect()->GetRect();
        const Rect own = child.GetRect();
        const Vec2 at = Vec2(child.node().LocalPosition()) + own.Min();
        return {at.x - parent.x, parent.y + parent.height - (at.y + own.height), own.width, own.height};
    }

    static UIRect& Child(Node& parent, std::string name, float preferredWidth, float preferredHeight,
                         float flexible = -1) {
        UIRect& rect = UIRect::Create(parent, std::move(name));
        rect.SetSizeDelta({10, 10});
        auto& e = rect.node().Add<LayoutElement>();
        e.preferredWidth = preferredWidth;
        e.preferredHeight = preferredHeight;
        e.flexibleWidth = flexible;
        return rect;
    }
};

// Children in a row, inside the padding and apart by the spacing; the flexible child takes what is left.
TEST_F(LayoutTest, HorizontalGroupSizesAndPlacesWithPaddingAndSpacing) {
    Canvas& canvas = MakeCanvas();
    UIRect& row = MakeRect(canvas.node(), "Row", {0, 0}, {1000, 200});
    auto& group = row.node().Add<HorizontalLayoutGroup>();
    group.padding = {10, 30, 20, 40};
    group.spacing = 5;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    group.childAlignment = TextAnchor::MiddleLeft;
    UIRect& a = Child(row.node(), "A", 100, 50);
    UIRect& b = Child(row.node(), "B", 200, 300);
    UIRect& c = Child(row.node(), "C", 50, 60, 1);
    UIRect& skipped = Child(row.node(), "Skipped", 999, 999);
    skipped.Get<LayoutElement>()->ignoreLayout = true;
    UIRect& hidden = Child(row.node(), "Hidden", 999, 999);
    hidden.node().SetActive(false);

    struct Expect {
        UIRect* rect;
        Rect at;
    };
    // Inner height is 200 - 20 - 40 = 140: A is centred in it, B is cut to it.
    for (const Expect& e :
         {Expect{&a, {10, 65, 100, 50}}, Expect{&b, {115, 20, 200, 140}}, Expect{&c, {320, 60, 650, 60}}}) {
        SCOPED_TRACE(e.rect->node().Name());
        const Rect r = FromTopLeft(*e.rect);
        EXPECT_NEAR(r.x, e.at.x, 0.01f);
        EXPECT_NEAR(r.y, e.at.y, 0.01f);
        EXPECT_NEAR(r.width, e.at.width, 0.01f);
        EXPECT_NEAR(r.height, e.at.height, 0.01f);
    }
    EXPECT_EQ(skipped.Size(), Vec2(10, 10));

    // Short of room, each child gives up the same share of its preferred size above its minimum.
    row.SetSizeDelta({190, 200});
    EXPECT_NEAR(FromTopLeft(a).width, 100 * 140.f / 350, 0.01f);  // 190 - 40 padding - 10 spacing
    EXPECT_NEAR(FromTopLeft(b).x, 10 + 40 + 5, 0.01f);
}

// A column that does not size its children centres them and keeps their sizes; a fitter grows the column to what
// its children need.
TEST_F(LayoutTest, VerticalGroupAlignsAndTheFitterSizesIt) {
    Canvas& canvas = MakeCanvas();
    UIRect& column = MakeRect(canvas.node(), "Column", {0, 0}, {400, 10});
    auto& group = column.node().Add<VerticalLayoutGroup>();
    group.padding = {0, 0, 12, 8};
    group.spacing = 10;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    group.childAlignment = TextAnchor::UpperCenter;
    auto& fitter = column.node().Add<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    UIRect& first = MakeRect(column.node(), "First", {0, 0}, {100, 40});
    UIRect& second = MakeRect(column.node(), "Second", {0, 0}, {300, 60});

    UI::RebuildLayout();
    EXPECT_EQ(column.Size().y, 12 + 40 + 10 + 60 + 8);
    const Rect r1 = FromTopLeft(first), r2 = FromTopLeft(second);
    EXPECT_EQ(Vec2(r1.x, r1.y), Vec2(150, 12));
    EXPECT_EQ(Vec2(r2.x, r2.y), Vec2(50, 62));
    EXPECT_EQ(r2.Size(), Vec2(300, 60));

    // Layout runs again only when something changed: adding a child does it.
    MakeRect(column.node(), "Third", {0, 0}, {50, 50});
    UI::RebuildLayout();
    EXPECT_EQ(column.Size().y, 12 + 40 + 10 + 60 + 10 + 50 + 8);
}

// A grid fills rows of fixed cells from the top left, as many columns as fit.
TEST_F(LayoutTest, GridFillsRowsOfCells) {
    Canvas& canvas = MakeCanvas();
    UIRect& grid = MakeRect(canvas.node(), "Grid", {0, 0}, {350, 400});
    auto& layout = grid.node().Add<GridLayoutGroup>();
    layout.cellSize = {100, 80};
    layout.spacing = {10, 20};
    layout.padding = {15, 15, 5, 5};
    std::vector<UIRect*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&MakeRect(grid.node(), fmt::format("Cell {}", i), {0, 0}, {1, 1}));
    // 350 - 30 of padding holds three columns of 100 with 10 between.
    const Vec2 expected[5] = {{15, 5}, {125, 5}, {235, 5}, {15, 105}, {125, 105}};
    for (int i = 0; i < 5; ++i) {
        const Rect r = FromTopLeft(*cells[size_t(i)]);
        EXPECT_EQ(Vec2(r.x, r.y), expected[i]) << i;
        EXPECT_EQ(r.Size(), Vec2(100, 80));
    }
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    UI::MarkLayoutDirty();
    EXPECT_EQ(FromTopLeft(*cells[2]).y, 105);
    EXPECT_EQ(FromTopLeft(*cells[4]).y, 205);
}
