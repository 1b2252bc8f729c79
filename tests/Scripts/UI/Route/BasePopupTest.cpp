// The older popups' states and the shared dim behind them: what a route does to an open, opening or closed popup,
// when the dim stays and when it goes, presses outside the panel, and the holder that wakes popups saved closed.

#include <gtest/gtest.h>

#include "Platform/UI/UIRect.h"
#include "RouteFixture.h"
#include "Theme/PopupTransition.h"

using namespace route_test;
using GameEnum::ScreenRoute;

namespace {

constexpr float kSettle = Theme::PopupTransition::kShowSeconds + 0.1f;

class BasePopupTest : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        BasePopup::popupShowEvent += {"test", [this] { ++shows; }};
        BasePopup::popupHideEvent += {"test", [this] { ++hides; }};
        BasePopup::enableSwipingScreenEvent += {"test", [this](bool on) { swiping.push_back(on); }};
    }
    void TearDown() override {
        BasePopup::popupShowEvent -= HandlerKey("test");
        BasePopup::popupHideEvent -= HandlerKey("test");
        BasePopup::enableSwipingScreenEvent -= HandlerKey("test");
        RouteFixture::TearDown();
    }
    Node& TwoPopups() {
        return MakeHolder([](Node& holder) {
            AddPopup(holder, "PausePopup", ScreenRoute::Pause);
            AddPopup(holder, "ReplayPopup", ScreenRoute::Replay);
        });
    }
    void Forget() { shows = hides = 0, swiping.clear(); }

    int shows = 0, hides = 0;
    std::vector<bool> swiping;
};

}  // namespace

// Its own route opens a closed popup; raised again once it stands open, it replays the opening and says so again;
// raised while the opening runs, nothing happens at all.
TEST_F(BasePopupTest, ItsOwnRouteOpensReplaysWhenOpenAndIsDroppedWhileOpening) {
    Node& holder = TwoPopups();
    BasePopup& pause = PopupOf(holder, "PausePopup");
    EXPECT_FALSE(pause.node().ActiveSelf());
    Route(ScreenRoute::Pause);
    EXPECT_TRUE(pause.IsShown() && pause.IsInTransition());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(swiping, std::vector<bool>{false});

    Forget();
    Route(ScreenRoute::Pause);
    EXPECT_EQ(shows, 0) << "dropped while opening";
    EXPECT_TRUE(swiping.empty());

    Run(kSettle);
    EXPECT_FALSE(pause.IsInTransition());
    Route(ScreenRoute::Pause);
    EXPECT_EQ(shows, 1) << "an open popup replays its opening";
    EXPECT_EQ(swiping, std::vector<bool>{false});
    EXPECT_TRUE(pause.IsInTransition());
}

// Another route closes an open popup and gives the swipes back; a closed popup lets other routes pass unheard.
TEST_F(BasePopupTest, AnotherRouteClosesAnOpenPopupAndLeavesAClosedOneSilent) {
    Node& holder = TwoPopups();
    BasePopup& pause = PopupOf(holder, "PausePopup");
    Route(ScreenRoute::Setting);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(swiping.empty());

    Route(ScreenRoute::Pause);
    Run(kSettle);
    Forget();
    Route(ScreenRoute::Setting);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(swiping, std::vector<bool>{true});
    EXPECT_TRUE(pause.node().ActiveSelf()) << "still closing";
    Run(kSettle);
    EXPECT_FALSE(pause.node().ActiveSelf());
    EXPECT_FALSE(pause.IsShown() || pause.IsInTransition());
}

// The dim stays while any popup stands: closing one of two keeps it; closing the last fades it out. A popup closed
// at once while exactly one other stands is already off when the dim counts, so the dim goes although one stands.
TEST_F(BasePopupTest, TheDimStaysWhileAnotherPopupStandsAndCountsOnlyActivePopups) {
    Node& holder = TwoPopups();
    BasePopup& pause = PopupOf(holder, "PausePopup");
    BasePopup& replay = PopupOf(holder, "ReplayPopup");
    pause.Show();
    replay.Show();
    Run(kSettle);
    EXPECT_TRUE(DimShown());
    EXPECT_NEAR(DimAlpha(), PopupFadeBackground::kShownAlpha, 0.01f);

    replay.Hide();
    Run(kSettle);
    EXPECT_TRUE(DimShown());
    EXPECT_NEAR(DimAlpha(), PopupFadeBackground::kShownAlpha, 0.01f);
    pause.Hide();
    Run(background->transitionDuration + 0.1f);
    EXPECT_FALSE(DimShown());

    pause.Show();
    replay.Show();
    Run(kSettle);
    replay.HideImmediately();
    Run(background->transitionDuration + 0.1f);
    EXPECT_TRUE(pause.IsShown());
    EXPECT_FALSE(DimShown()) << "the dim went with one popup still standing";
}

// With closing by a press outside, a press on the panel keeps the popup and one on the dimmed screen closes it;
// while the opening runs, a press outside changes nothing.
TEST_F(BasePopupTest, APressOutsideThePanelClosesItOnceItHasOpened) {
    Node& holder = TwoPopups();
    BasePopup& pause = PopupOf(holder, "PausePopup");
    const Vec2 outside{20, 20};
    Route(ScreenRoute::Pause);
    Tap(*pause.container);  // the panel is not settled yet; a press on it is harmless anyway
    Down(outside);
    Up();
    EXPECT_TRUE(pause.IsShown()) << "ignored while opening";

    Run(kSettle);
    Tap(*pause.container);
    EXPECT_TRUE(pause.IsShown()) << "a press on the panel keeps it";
    Down(outside);
    Up();
    EXPECT_FALSE(pause.IsShown()) << "a press on the dim closes it";
}

// A popup saved closed under the holder hears its route from the first frame; one saved closed elsewhere does not,
// until something switches it on once.
TEST_F(BasePopupTest, OnlyPopupsUnderTheHolderWakeWhileSavedClosed) {
    Node& holder = MakeHolder([](Node& node) { AddPopup(node, "PausePopup", ScreenRoute::Pause, true); });
    Node* stray = nullptr;
    SceneManager::Instantiate(
        [&](Node& root) {
            root.Add<UIRect>().Stretch();
            AddPopup(root, "ReplayPopup", ScreenRoute::Replay, true);
            stray = &root;
        },
        &Canvas(), "Elsewhere");
    Engine::Step(kFrame);
    BasePopup& pause = PopupOf(holder, "PausePopup");
    BasePopup& replay = PopupOf(*stray, "ReplayPopup");

    Route(ScreenRoute::Pause);
    EXPECT_TRUE(pause.IsShown());
    Run(kSettle);
    Route(ScreenRoute::Replay);
    EXPECT_FALSE(replay.IsShown());
    EXPECT_FALSE(replay.node().ActiveSelf());

    replay.node().SetActive(true);  // wakes, and closes itself again
    EXPECT_FALSE(replay.node().ActiveSelf());
    Run(kSettle);
    Route(ScreenRoute::Replay);
    EXPECT_TRUE(replay.IsShown());
}
