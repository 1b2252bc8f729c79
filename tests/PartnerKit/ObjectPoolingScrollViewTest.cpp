#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PartnerKit/ScrollView/IWendrelScrollViewItem.h"
#include "PartnerKit/ScrollView/ObjectPoolingScrollView.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UITestSupport.h"

using namespace ui_test;
using namespace Wendrel::Util;

// Reaches the checks that the view keeps for its own use.
namespace Wendrel::Util {
struct ObjectPoolingScrollViewProbe {
    static bool IsValidScrollingNext(const ObjectPoolingScrollView& view, bool isScrollUp) {
        return view.IsValidScrollingNext(isScrollUp);
    }
    static bool IsScrollable(const ObjectPoolingScrollView& view, float tolerance) {
        return view.IsScrollable(tolerance);
    }
};
}  // namespace Wendrel::Util

namespace {

// An item that remembers which entry it shows, of a list of `entries`.
class ListItem : public Component, public IWendrelScrollViewItem {
public:
    static inline int entries = 0;
    int shown = -1;

    void Setup(int index, UIRect& /*parent*/) override { shown = index; }
    bool IsValidAtIndex(int index) override { return index >= 0 && index < entries; }
    void Refresh(int index) override { shown = index; }
};

// With a 1000 x 2000 window the items are 900 x 500; item 0 sits at y 700 and slot k at 700 - 550 k.
constexpr Vec2 kWindow{1000, 2000};
constexpr float kFirstY = 700, kPitch = 550, kItemHeight = 500;
constexpr int kPool = 6;
// A frame of one sample: the view looks at the scroll every 0.1 s.
constexpr double kSample = 0.125;

class ObjectPoolingScrollViewTest : public WindowlessUI {
protected:
    void SetUp() override {
        WindowlessUI::SetUp();
        Tween::Install();
        Canvas& canvas = MakeCanvas();
        Node& root = SceneManager::Instantiate(
            [this](Node& node) {
                node.SetLayer(Layers::kUI);
                auto& window = node.Add<UIRect>();
                window.SetSizeDelta(kWindow);
                UIRect& scrolled = UIRect::Create(node, "Content");
                auto& scroll = node.Add<ScrollRect>();
                scroll.content = &scrolled;
                scroll.horizontal = false;
                scroll.inertia = false;
                scroll.movementType = ScrollRect::Movement::Unrestricted;
                auto& list = node.Add<ObjectPoolingScrollView>();
                list.itemTemplate = [](Node& item) {
                    item.SetLayer(Layers::kUI);
                    item.Add<UIRect>();
                    item.Add<ListItem>();
                };
                list.viewArea = &window;
                list.scrollRect = &scroll;
                list.content = &scrolled;
                list.poolSize = kPool;
                view = &list;
                content = &scrolled;
                scrollRect = &scroll;
            },
            &canvas.node(), "List");
        (void)root;
    }

    float ContentY() const { return content->node().LocalPosition().y; }
    void ScrollTo(float y) {
        Vec3 p = content->node().LocalPosition();
        p.y = y;
        content->node().SetLocalPosition(p);
        Engine::Step(kSample);
    }
    static int Shown(const UIRect* item) { return item->node().Get<ListItem>()->shown; }

    // Every item stands in the slot of the entry it shows, the entries shown follow one another, and every entry
    // whose slot lies in the window is shown.
    void ExpectConsistent() {
        std::set<int> shown;
        for (const UIRect* item : view->Items()) {
            const int entry = Shown(item);
            EXPECT_NEAR(item->node().LocalPosition().y, kFirstY - kPitch * float(entry), 0.01f) << "entry " << entry;
            shown.insert(entry);
        }
        ASSERT_EQ(int(shown.size()), kPool);
        EXPECT_EQ(*shown.rbegin() - *shown.begin(), kPool - 1);
        for (int entry = 0; entry < ListItem::entries; ++entry) {
            const float y = ContentY() + kFirstY - kPitch * float(entry);
            const bool inWindow = y - kItemHeight / 2 < kWindow.y / 2 && y + kItemHeight / 2 > -kWindow.y / 2;
            if (inWindow) {
                EXPECT_TRUE(shown.count(entry)) << "entry " << entry << " at content y " << ContentY();
            }
        }
    }

    ObjectPoolingScrollView* view = nullptr;
    UIRect* content = nullptr;
    ScrollRect* scrollRect = nullptr;
};

TEST_F(ObjectPoolingScrollViewTest, ReusesItsItemsToShowTheEntriesInViewBothWaysAndStopsAtTheEnd) {
    ListItem::entries = 12;
    const std::vector<UIRect*> pool = view->Items();
    ASSERT_EQ(int(pool.size()), kPool);
    EXPECT_EQ(pool[2]->node().Name(), "Item 2");
    EXPECT_EQ(pool[0]->Size(), Vec2(900, kItemHeight));
    ExpectConsistent();

    // Up, a little each sample, well past the end of the list: the last entry stops the recycling.
    for (float y = 0; y <= 5000; y += 100) {
        ScrollTo(y);
        ExpectConsistent();
    }
    std::set<int> shown;
    for (const UIRect* item : view->Items()) shown.insert(Shown(item));
    EXPECT_EQ(*shown.begin(), ListItem::entries - kPool);

    // Back down to the top: items come round the other way once the turn has been seen for six samples.
    for (float y = 5000; y >= 0; y -= 100) {
        ScrollTo(y);
        for (const UIRect* item : view->Items()) shown.insert(Shown(item));
    }
    ExpectConsistent();
    for (int i = 0; i < kPool; ++i) EXPECT_EQ(Shown(view->Items()[size_t(i)]), i);
    EXPECT_EQ(view->Items(), pool);
}

TEST_F(ObjectPoolingScrollViewTest, RecyclesAtTheOldEndUntilTheTurnHasLastedSixSamples) {
    ListItem::entries = 100;
    for (float y = 0; y <= 2000; y += 100) ScrollTo(y);
    std::multiset<int> before;
    for (const UIRect* item : view->Items()) before.insert(Shown(item));

    // A jump down far enough that the lowest items lie below the window: five samples against the way do not turn
    // the list, the sixth does and one item comes round to the top.
    ScrollTo(-1500);
    for (int i = 0; i < 4; ++i) ScrollTo(-1500 - 10 * float(i + 1));
    std::multiset<int> afterFive;
    for (const UIRect* item : view->Items()) afterFive.insert(Shown(item));
    EXPECT_EQ(afterFive, before);
    ScrollTo(-1600);
    std::multiset<int> afterSix;
    for (const UIRect* item : view->Items()) afterSix.insert(Shown(item));
    EXPECT_EQ(*afterSix.begin(), *before.begin() - 1);
}

TEST_F(ObjectPoolingScrollViewTest, ContentPulledPastItsLimitSpringsBackWithScrollingOff) {
    ListItem::entries = 100;
    ScrollTo(1000 + 301);  // the highest allowed y is half the window's height until items come round
    EXPECT_FALSE(scrollRect->vertical);
    Engine::Step(kSample);
    EXPECT_FALSE(scrollRect->vertical);
    Engine::Step(0.2);
    EXPECT_TRUE(scrollRect->vertical);
    EXPECT_FLOAT_EQ(ContentY(), 1000);

    ScrollTo(-301);
    EXPECT_FALSE(scrollRect->vertical);
    Engine::Step(0.3);
    EXPECT_TRUE(scrollRect->vertical);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

// The content counts as scrollable until it lies past a limit by more than the tolerance, and always while vertical
// scrolling is off; downward needs an entry above the top one.
TEST_F(ObjectPoolingScrollViewTest, TheChecksFollowTheLimitsAndTheTopEntry) {
    using Probe = ObjectPoolingScrollViewProbe;
    ListItem::entries = 100;
    // Before anything comes round the content may lie between y 0 and half the window's height.
    struct Case {
        float y, tolerance;
        bool scrollable;
    };
    for (const Case c : {Case{0, 0, true}, Case{1000, 0, true}, Case{1299, 300, true}, Case{1301, 300, false},
                         Case{1301, 400, true}, Case{-299, 300, true}, Case{-301, 300, false}, Case{-1, 0, false}}) {
        content->node().SetLocalPosition({0, c.y, 0});
        EXPECT_EQ(Probe::IsScrollable(*view, c.tolerance), c.scrollable) << "y " << c.y << " tolerance " << c.tolerance;
    }
    scrollRect->vertical = false;
    EXPECT_TRUE(Probe::IsScrollable(*view, 0));
    scrollRect->vertical = true;

    content->node().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Probe::IsValidScrollingNext(*view, true));
    EXPECT_FALSE(Probe::IsValidScrollingNext(*view, false));
    for (float y = 0; y <= 2000; y += 100) ScrollTo(y);
    EXPECT_TRUE(Probe::IsValidScrollingNext(*view, false));
}

}  // namespace
