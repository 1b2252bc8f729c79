/*
 * Drives a game menu of two side-by-side panels with drags, taps and events, and checks that the
 * row, the selected index and the tab bar end up agreeing. The fixture registers plain counting
 * panels in the catalogue, opens the menu through the view controller and keeps its refs for the
 * tests. Panel 0 is the shop and panel 1 the home panel, and the row rests at minus the index
 * times the canvas width. Movement is timed, so a test has to run frames after an input before it
 * reads positions or colours.
 */
#include <gtest/gtest.h>

#include "Kit/Configurations/ViewConfig.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/UIView/UIViewController.h"
#include "Kit/UIView/UIViewRefs.h"
#include "MenuUIFixture.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/GameMenu/GameMenuLayout.h"
#include "Scripts/UI/GameMenu/GameMenuView.h"
#include "Theme/Backdrop.h"

namespace {

using namespace menu_test;

class PanelRefs : public BaseUIViewRefs {};

// A panel's view that only counts how often it was shown and hidden.
class PanelView : public BaseUIViewController<PanelRefs> {
public:
    int shows = 0, hides = 0;
    // The base call comes first, so a show is counted once the base has finished its own work;
    // Hide keeps the same order.
    void Show(const std::any& model) override {
        BaseUIViewController::Show(model);
        ++shows;
    }
    void Hide() override {
        BaseUIViewController::Hide();
        ++hides;
    }

protected:
    // The four hooks are empty because a panel here has no events, texts or buttons of its own.
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};

// The menu scene's view layer with the game menu shown as the game starts it, over two panel views.
class GameMenuTest : public MenuUIFixture {
protected:
    void SetUp() override {
        MenuUIFixture::SetUp();
        // The ids are registered before the menu is opened, so that the menu can build its panels
        // from them; a missing id leaves its slot empty, as the last test shows.
        for (const char* id : {"Shop", "MainMenu"})
            Catalogue::Register(id, [](Node& root) {
                root.Add<UIRect>();
                root.Add<PanelRefs>();
                root.Add<PanelView>();
            });
        RegisterGameMenuView();
        Theme::Backdrop();
        UIRect& views = UIRect::Create(canvas->node(), "Views");
        views.Stretch();
        Node& node = canvas->node().AddChild("UIViewController");
        // The container is set before the controller is added and shown, so the controller has a
        // parent for the views it makes.
        node.Add<UIViewRefs>().ViewContainer = views.node();
        controller = &node.Add<UIViewController>();
        controller->Show({});
        EventManager::DoFireShowViewEvent({Views::GameMenu});
        menu = dynamic_cast<GameMenuView*>(controller->BoundView(Views::GameMenu));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null menu or null refs.
        ASSERT_NE(menu, nullptr);
        refs = menu->node().Get<GameMenuViewRefs>();
        // Counting starts after the menu has opened, so snaps fired during the opening itself are
        // left out.
        EventManager::OnScrollSnap += {this, "count", [this] { ++snaps; }};
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to leave the event before the fixture is
        // gone; the key must match the one it was added with.
        EventManager::OnScrollSnap -= HandlerKey(this, "count");
        MenuUIFixture::TearDown();
    }

    // With a canvas W wide this reads 0 on the shop and -W on the home panel.
    float RowX() const { return refs->ScrollRectSnapModel.Panel->AnchoredPosition().x; }
    float Width() const { return canvas->Size().x; }
    // Needs a filled slot, since the cast result is dereferenced unchecked.
    PanelView& Panel(int i) const { return *dynamic_cast<PanelView*>(menu->PanelViews()[i].Get()); }
    const ActionButtonModel& Tab(int i) const { return refs->ActionButton[i]; }

    /// A straight drag from `from` by `by` window pixels, taking `seconds`, released where it ends.
    void Swipe(Vec2 from, Vec2 by, double seconds) {
        Down(from);
        // One move fewer than the rounded number of frames, and at least one, so the division
        // below never meets zero. The last move has i equal to steps and lands exactly on from +
        // by.
        const int steps = std::max(1, int(seconds / kFrame + 0.5) - 1);
        for (int i = 1; i <= steps; ++i) Move(from + by * (float(i) / float(steps)));
        Up();
    }

    UIViewController* controller = nullptr;
    GameMenuView* menu = nullptr;
    GameMenuViewRefs* refs = nullptr;
    int snaps = 0;
};

TEST_F(GameMenuTest, PanelsAreTheMenusOwnShownAndHiddenWithItAndOutsideTheViewStack) {
    Run(0.1);
    EXPECT_EQ(controller->ActiveViewIds(), std::vector<Views>{Views::GameMenu});
    // The menu builds its panels itself, so the controller has no binding for the shop although it
    // is on screen.
    EXPECT_EQ(controller->BoundView(Views::Shop), nullptr) << "the controller never made the shop panel";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Panel(i).shows, 1);
        EXPECT_TRUE(Panel(i).node().ActiveInHierarchy());
        EXPECT_EQ(Panel(i).node().Parent(), &refs->ScrollRectSnapModel.Rects[i]->node());
    }
    EXPECT_EQ(RowX(), -Width()) << "the home panel is the first shown";
    EXPECT_FALSE(refs->actionBtnsContainer->node().ActiveSelf()) << "the bar waits half a second";
    Run(GameMenuView::kBarDelaySeconds);
    EXPECT_TRUE(refs->actionBtnsContainer->node().ActiveSelf());

    EventManager::DoFireHideAllViewsEvent();
    EXPECT_EQ(Panel(0).hides, 1);
    EXPECT_EQ(Panel(1).hides, 1);
    EXPECT_TRUE(controller->ActiveViewIds().empty());
}

TEST_F(GameMenuTest, OnlyAQuickSidewaysSwipeTurnsOnePanel) {
    struct Case {
        const char* name;
        int from;
        Vec2 by;
        double seconds;
        int to;
    };
    // The cases sit close to the limits: 26 pixels turn the row and 24 do not, while 300 pixels
    // fail on time alone at 0.4 s. A swipe to the right lowers the index, from 1 to 0, and one to
    // the left raises it; at either end the row stays put.
    const Case cases[] = {
        {"26 pixels right in 0.2 s", 1, {26, 0}, 0.2, 0},
        {"24 pixels right", 1, {24, 0}, 0.2, 1},
        {"a slow swipe", 1, {300, 0}, 0.4, 1},
        {"mostly upward", 1, {60, -200}, 0.2, 1},
        {"left on the last panel", 1, {-200, 0}, 0.2, 1},
        {"left from the shop", 0, {-200, 0}, 0.2, 1},
        {"right on the first panel", 0, {200, 0}, 0.2, 0},
    };
    // Outlasts the half second before the bar appears, so the swipes start on a settled menu.
    Run(0.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->GoToPanel(c.from);
        Run(1);
        // A wrong starting panel would make the result of the swipe meaningless, so the test stops
        // here.
        ASSERT_EQ(RowX(), -Width() * float(c.from));
        Swipe({200, 400}, c.by, c.seconds);
        Run(1);
        EXPECT_EQ(menu->Scroller()->TargetIndex(), c.to);
        EXPECT_EQ(RowX(), -Width() * float(c.to)) << "the row settles exactly on its panel";
        EXPECT_EQ(menu->SelectedIndex(), c.to);
    }
}

TEST_F(GameMenuTest, AMouseRestingAwayFromThePressDoesNotCountAsASwipe) {
    // The pointer lies far from where no press ever began, at the very start, and again after a slow press.
    Feed(InputEvent::Hover(500, 900));
    Run(0.6);
    EXPECT_EQ(menu->Scroller()->TargetIndex(), 1);
    Down({100, 400});
    Run(0.5);
    Up();
    // This is 400 pixels right of the press at the same height, far beyond the swipe distance.
    // Were it still measured against the finished press, the row would turn to panel 0.
    Feed(InputEvent::Hover(500, 400));
    Run(1);
    EXPECT_EQ(menu->Scroller()->TargetIndex(), 1);
    EXPECT_EQ(RowX(), -Width());
}

TEST_F(GameMenuTest, ATabTapMovesThereAndTheBarEndsWithThatTabRaised) {
    const ViewConfig& config = GameMenuView::Configuration();
    Run(0.6);
    // Snaps are compared with this count, so any that came while the menu settled do not matter.
    const int before = snaps;
    Tap(*Tab(0).Button->node().template Get<UIRect>());
    Run(1.5);
    EXPECT_EQ(RowX(), 0);
    EXPECT_EQ(snaps, before + 2) << "the tap, then the row turning";

    const ActionButtonModel &shop = Tab(0), &home = Tab(1);
    EXPECT_EQ(shop.Label->color.a, 1);
    EXPECT_EQ(shop.ImageBgOuter->color.a, 1);
    EXPECT_EQ(shop.ImageBgInner->color.a, 1);
    EXPECT_FLOAT_EQ(shop.IconRect->node().LocalPosition().y, config.BtnIconSelectedHeight);
    EXPECT_FLOAT_EQ(shop.IconRect->node().LocalScale().x, config.ButtonBottomBarSelectedIconScale);
    EXPECT_EQ(shop.LayoutElement->preferredWidth, config.ActionBtnSelectedSize.x);
    EXPECT_EQ(home.Label->color.a, 0);
    EXPECT_EQ(home.ImageBgOuter->color.a, 0);
    EXPECT_EQ(home.ImageBgInner->color.a, 0);
    EXPECT_FLOAT_EQ(home.IconRect->node().LocalPosition().y, config.BtnIconDefaultHeight);
    EXPECT_EQ(home.IconRect->node().LocalScale().x, 1);
    EXPECT_EQ(home.LayoutElement->preferredWidth, config.ActionBtnDefaultSize.x);
    Shot("game-menu-shop-tab.png");

    // The tab of the panel already shown: no turn of the row follows.
    Tap(*Tab(0).Button->node().template Get<UIRect>());
    Run(1);
    // One more than after the first tap: the tap itself snaps, but the row is already at panel 0.
    EXPECT_EQ(snaps, before + 3);
}

TEST_F(GameMenuTest, AShortcutToAPanelMovesThereAndAnimatesTheBarOnArrival) {
    Run(0.6);
    // The argument is the panel's index, here the shop; no tab is tapped, so the bar has to follow
    // the row.
    EventManager::DoFireShowGameMenuViewEvent(0);
    Run(1.5);
    EXPECT_EQ(RowX(), 0);
    EXPECT_EQ(menu->SelectedIndex(), 0);
    EXPECT_EQ(Tab(0).Label->color.a, 1);
    EXPECT_EQ(Tab(1).Label->color.a, 0);
    menu->GoToPanel(1);
    Run(1.5);
    EXPECT_EQ(RowX(), -Width());
    Shot("game-menu-home-tab.png");
}

TEST_F(GameMenuTest, WithoutAPanelsViewThePagerStillTurns) {
    // The shop's view is not made yet: its slot stays empty and the pager works over the rest.
    Catalogue::Clear();
    RegisterGameMenuView();
    Catalogue::Register("MainMenu", [](Node& root) {
        root.Add<UIRect>();
        root.Add<PanelRefs>();
        root.Add<PanelView>();
    });
    // A parent of its own keeps this second menu apart from the one SetUp opened, which is still
    // alive.
    Node& other = canvas->node().AddChild("Other");
    other.Add<UIRect>().Stretch();
    GameMenuView* fresh = nullptr;
    SceneManager::Instantiate([&](Node& root) { fresh = &BuildGameMenuLayout(root); }, &other, "GameMenu");
    // Shown directly, because this menu was instantiated by hand and not through the controller.
    fresh->Show({});
    EXPECT_FALSE(fresh->PanelViews()[0]);
    EXPECT_TRUE(fresh->PanelViews()[1]);
    Run(0.6);
    fresh->GoToPanel(0);
    Run(1);
    EXPECT_EQ(fresh->Scroller()->TargetIndex(), 0);
    EXPECT_EQ(fresh->SelectedIndex(), 0);
}

}  // namespace
