// The test adverts and the ad break as a player sees them, drawn off screen: each is plainly a test advert, the
// full-screen ones close on their button, and the banner stays below every control.

#include <gtest/gtest.h>

#include "Monetization/Ads/AdBreakLayout.h"
#include "Monetization/Ads/AdBreakView.h"
#include "Monetization/Ads/TestAdvertScreen.h"
#include "Platform/Core/Assets.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Layout.h"
#include "Platform/UITestSupport.h"
#include "Theme/Backdrop.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"

using namespace ui_test;
using Format = AdvertSdk::Format;

namespace {

class TestAdvertPictures : public HeadlessUI {
protected:
    void SetUp() override {
        HeadlessUI::SetUp();
        Assets::SetRoots(Assets::DefaultRoot(""));
        Tween::Install();
    }

    /// A screen to draw over: the backdrop, the counters at the top and a row of buttons at the bottom.
    UIRect& Game() {
        Theme::Backdrop();
        Canvas& canvas = MakeCanvas(0, "Game");
        UIRect& top = UIRect::Create(canvas.node(), "Top");
        top.SetAnchors({0, 1}, {1, 1});
        top.SetPivot({0.5f, 1});
        top.SetSizeDelta({0, 180});
        auto& row = top.node().Add<HorizontalLayoutGroup>();
        row.spacing = 60;
        row.childAlignment = TextAnchor::MiddleCenter;
        row.controlChildWidth = row.controlChildHeight = true;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
        Theme::Box counters(top.node(), "Game");
        counters.Pill("heart", "lives")->SetText("5 Full");
        counters.Pill("coin", "coins")->SetText("1280");
        UIRect& bottom = UIRect::Create(canvas.node(), "Boosters");
        bottom.SetAnchors({0, 0}, {1, 0});
        bottom.SetPivot({0.5f, 0});
        bottom.SetSizeDelta({0, 240});
        bottom.SetAnchoredPosition({0, 110});
        auto& boosters = bottom.node().Add<HorizontalLayoutGroup>();
        boosters.spacing = 40;
        boosters.childAlignment = TextAnchor::MiddleCenter;
        boosters.controlChildWidth = boosters.controlChildHeight = false;
        Theme::Box bar(bottom.node(), "Game");
        for (const char* icon : {"snowflake", "hammer", "magnet", "rocket"}) bar.IconButton(icon, ButtonStyle::Booster);
        return bottom;
    }

    void Shoot(const std::string& name) {
        for (int frame = 0; frame < 40; ++frame) Engine::Step(kFrame);
        Render();
        std::string error;
        ASSERT_TRUE(Display::SaveScreenshot("/tmp/ads-" + name + ".png", error)) << error;
    }
};

}  // namespace

// Each full-screen advert covers the game, says it is a test advert, and its one button is the close button.
TEST_F(TestAdvertPictures, FullScreenAdvertsAreLabelledAndCloseOnTheirButton) {
    struct Case {
        Format format;
        const char* name;
        const char* network;
    };
    Game();
    for (const Case& c : {Case{Format::Interstitial, "interstitial", "mediation"},
                          Case{Format::Rewarded, "rewarded", "direct"}, Case{Format::AppOpen, "app-open", "direct"}}) {
        SCOPED_TRACE(c.name);
        int closes = 0;
        TestAdvertScreen::Shared().OpenFullScreen(c.format, c.network, 3, [&closes] { ++closes; });
        Shoot(c.name);
        std::vector<std::string> texts;
        for (const auto& info : UI::VisibleTexts()) texts.push_back(info.value);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Test advert"), texts.end());
        std::vector<const Button*> tappable;
        for (const auto& info : UI::VisibleButtons())
            if (info.tappable) tappable.push_back(info.button);
        ASSERT_EQ(tappable.size(), 1u) << "the game's buttons are covered";
        EXPECT_EQ(tappable[0]->refName, "TestAdvert/close");
        Tap(tappable[0]->node().Get<UIRect>()->ScreenRect().Center());
        EXPECT_EQ(closes, 1);
        TestAdvertScreen::Shared().CloseFullScreen();
        Engine::Step(kFrame);
    }
    TestAdvertScreen::Shared().OpenFullScreen(Format::Rewarded, "direct", 3, [] {});
    TestAdvertScreen::Shared().MarkRewarded();
    Shoot("rewarded-earned");
}

// The banner is a slim strip along the bottom edge that covers none of the game's controls; the rectangle sits above
// it.
TEST_F(TestAdvertPictures, TheBannerIsASlimStripBelowEveryControl) {
    UIRect& boosters = Game();
    TestAdvertScreen::Shared().SetStripVisible(Format::Banner, "direct", true);
    Shoot("banner");
    const Rect strip = TestAdvertScreen::Shared().Banner()->Get<UIRect>()->ScreenRect();
    EXPECT_LT(strip.height, 0.05f * 960);
    for (const auto& info : UI::VisibleButtons()) {
        const Rect button = info.button->node().Get<UIRect>()->ScreenRect();
        EXPECT_TRUE(button.Intersect(strip).width <= 0 || button.Intersect(strip).height <= 0) << info.button->refName;
        EXPECT_TRUE(info.tappable);
    }
    EXPECT_GT(boosters.ScreenRect().width, 0);
    TestAdvertScreen::Shared().SetStripVisible(Format::MediumRectangle, "mediation", true);
    Shoot("rectangle");
}

// The ad break popup: a coin picture over the gift's amount.
TEST_F(TestAdvertPictures, TheAdBreakShowsItsGift) {
    Game();
    Canvas& views = MakeCanvas(10, "Views");
    Node& root = SceneManager::Instantiate([](Node& node) { BuildAdBreakLayout(node); }, &views.node(), "AdBreak");
    root.SetActive(false);
    root.Get<AdBreakView>()->Show({});
    Shoot("ad-break");
    bool amount = false;
    for (const auto& info : UI::VisibleTexts()) amount = amount || info.value == "x5";
    EXPECT_TRUE(amount);
    for (const auto& info : UI::VisibleButtons())
        EXPECT_FALSE(info.tappable) << info.button->refName << ": the popup has no button and dims the game's";
}
