// The older menu and level screens as the older scenes lay them out, played through real touches: where a dragged
// pager comes to rest, the tabs and what the shop page fades, the looks of the level tiers, the lucky wheel's roll,
// a first start against a later one, and the gameplay screen's buttons.

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/Data.h"
#include "Platform/Core/Random.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "RouteFixture.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/Route/BottomBar.h"
#include "Scripts/UI/Route/BottomBarItem.h"
#include "Scripts/UI/Route/GameplayScreen.h"
#include "Scripts/UI/Route/GameplayScreenLayout.h"
#include "Scripts/UI/Route/LevelBlockMenuScreenUI.h"
#include "Scripts/UI/Route/LuckyWheelScreen.h"
#include "Scripts/UI/Route/MenuScreen.h"
#include "Scripts/UI/Route/RouteLayoutParts.h"
#include "Scripts/UI/Route/RouteMenuLayout.h"
#include "Scripts/UI/Route/RoutePaging.h"
#include "Scripts/UI/Route/SwipingScreen.h"
#include "Scripts/UI/Route/SwitchRouteButton.h"
#include "Scripts/UI/Route/UIScreen.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"

using namespace route_test;
using GameEnum::ScreenRoute;

namespace {

constexpr float kPage = 1125;
constexpr float kGlide = SwipingScreen::kMoveSeconds + 0.1f;

class RouteScreensTest : public RouteFixture {
protected:
    /// The older menu over the test's canvas, for a player on `level` who has started the game before.
    MenuScreen& Menu(int level = 1) {
        UserData::SetCurrentLevel(level);
        UserData::SetIsFirstTimeOpenApp(false);
        MenuScreen* made = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIRect>().Stretch();
                made = &BuildRouteMenuLayout(*root.Get<UIRect>(), "Level", "Main");
            },
            &Canvas(), "RouteMenu");
        Run(0.1);
        return *made;
    }
    template <class T>
    T& Find() {
        return *Canvas().GetInChildren<T>(true);
    }
    template <class T>
    std::vector<T*> All() {
        return Canvas().GetAllInChildren<T>(true);
    }
    BottomBarItem& Tab(ScreenRoute route) {
        for (BottomBarItem* tab : All<BottomBarItem>())
            if (tab->route == route) return *tab;
        throw std::runtime_error("no such tab");
    }
    float StripX() { return Find<SwipingScreen>().StripX(); }
    /// A finger dragged `pixels` across the middle of the screen, in steps, then lifted.
    void Drag(float pixels) {
        const Vec2 start{270 - pixels * 0.5f, 500};
        Down(start);
        const int steps = int(std::abs(pixels) / 20);
        for (int i = 1; i <= steps; ++i) Move(start + Vec2(pixels * float(i) / float(steps), 0));
        Up();
    }
};

}  // namespace

// A release comes to rest on the page the strip is more than half way into, counted from the page at 0.
TEST(RoutePaging, ARestingStripSnapsToThePageItIsMoreThanHalfWayInto) {
    const struct {
        float x, rest;
    } cases[] = {{-700, -1125}, {-400, 0}, {700, 1125}, {400, 0}, {-562.5f, -1125}, {-1500, -1125}, {1800, 2250}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RoutePaging::SnapToSlot(c.x, kPage), c.rest) << c.x;
}

// Dragged far enough the pager turns a page and the bar's marker follows to that page's tab, against the swipe;
// short of half a page both come back. Pages more than a page away switch their content off. While a popup stands
// the pager and the marker stay put.
TEST_F(RouteScreensTest, ADragTurnsThePageWhenPastHalfAndTheMarkerFollowsAgainstIt) {
    Menu();
    BottomBar& bar = Find<BottomBar>();
    // 540 pixels are the 1125 units of a page.
    const struct {
        float pixels, strip, marker;
    } cases[] = {{-200, 0, 0}, {-300, -kPage, kPage / 3}, {300, 0, 0}, {300, kPage, -kPage / 3}};
    for (const auto& c : cases) {
        Drag(c.pixels);
        Run(kGlide);
        EXPECT_NEAR(StripX(), c.strip, 0.5f) << c.pixels;
        EXPECT_NEAR(bar.HighlightX(), c.marker, 0.5f) << c.pixels;
    }
    UIScreen& road = *Find<SwipingScreen>().leaderboardScreen;
    EXPECT_FALSE(road.content->node().ActiveSelf()) << "two pages away from the shop";
    EXPECT_EQ(Tab(ScreenRoute::IAPShop).activeState->color.a, 1.f);
    EXPECT_FLOAT_EQ(Tab(ScreenRoute::Screen1).activeState->color.a, 0.5f);

    BasePopup::enableSwipingScreenEvent.Invoke(false);
    Drag(-300);
    Run(kGlide);
    EXPECT_NEAR(StripX(), kPage, 0.5f);
    EXPECT_NEAR(bar.HighlightX(), -kPage / 3, 0.5f);
}

// A tab brings its page and the marker; the shop's page fades the remove-ads offer out and the divider in, any other
// page the reverse. With adverts removed the offer is gone from the start and only the divider changes.
TEST_F(RouteScreensTest, TheShopTabFadesTheOfferOutAndTheDividerIn) {
    for (bool removed : {false, true}) {
        UserData::SetIsRemoveAds(removed);
        MenuScreen& menu = Menu();
        EXPECT_EQ(menu.openRemoveAdPopupButton->node().ActiveSelf(), !removed);
        Tap(*Tab(ScreenRoute::IAPShop).container);
        Run(kGlide);
        EXPECT_NEAR(StripX(), kPage, 0.5f);
        EXPECT_NEAR(Find<BottomBar>().HighlightX(), -kPage / 3, 0.5f);
        EXPECT_FLOAT_EQ(menu.topBarDivider->color.a, 1);
        EXPECT_FLOAT_EQ(menu.openRemoveAdPopupButtonImage->color.a, removed ? 1.f : 0.f) << removed;
        Tap(*Tab(ScreenRoute::Screen2).container);
        Run(kGlide);
        EXPECT_NEAR(StripX(), -kPage, 0.5f);
        EXPECT_FLOAT_EQ(menu.topBarDivider->color.a, 0);
        EXPECT_FLOAT_EQ(menu.openRemoveAdPopupButtonImage->color.a, 1);
        Destroy(*Canvas().Find("RouteMenu"));
        Run(0.1);
    }
}

// The coin counter's plus asks for the shop, and the shop's tab answers by bringing its page.
TEST_F(RouteScreensTest, TheCoinCountersPlusBringsTheShopPage) {
    Menu();
    Tap(*Find<CoinContainerUI>().addButton->Get<UIRect>());
    Run(kGlide);
    EXPECT_NEAR(StripX(), kPage, 0.5f);
}

// Play and the current level's block take the tier's look (every fifth level red, those before it deep violet-red,
// the rest green); the blocks after it are locked, and every number takes the tier's outline.
TEST_F(RouteScreensTest, PlayAndTheBlocksTakeTheLookOfTheLevelsTier) {
    const struct { int level, tier; } cases[] = {{5, 1}, {9, 2}, {7, 0}, {10, 1}, {4, 2}, {1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuScreen::LevelTier(c.level), c.tier) << c.level;
        MenuScreen& menu = Menu(c.level);
        const RouteFace& face = RouteLayout::TierFaces()[size_t(c.tier)];
        EXPECT_EQ(menu.startGameButtonImage->color, face.top) << c.level;
        EXPECT_EQ(menu.startGameButtonText->outlineColor, RouteLayout::TierTextLooks()[size_t(c.tier)].outline);
        EXPECT_EQ(menu.localizedLevelText->Get<Text>()->GetText(), fmt::format("Level {}", c.level));
        for (LevelBlockMenuScreenUI* block : All<LevelBlockMenuScreenUI>()) {
            const bool current = block->index == 0;
            EXPECT_EQ(block->block->color, current ? face.top : RouteLayout::LockedFace().top) << c.level;
            EXPECT_EQ(block->lockIcon->ActiveSelf(), !current);
            EXPECT_EQ(block->levelText->GetText(), std::to_string(c.level + block->index));
            EXPECT_EQ(block->levelText->outlineColor, RouteLayout::TierTextLooks()[size_t(c.tier)].outline);
        }
        Destroy(*Canvas().Find("RouteMenu"));
        Run(0.1);
    }
}

// Whatever the segment drawn, a roll turns the wheel through three whole turns and that many segments more, then
// settles it on a multiple of 45 degrees. The close button takes the wheel away.
TEST_F(RouteScreensTest, ARollTurnsPastThreeTurnsAndSettlesOnASegment) {
    MenuScreen& menu = Menu();
    LuckyWheelScreen& wheel = Find<LuckyWheelScreen>();
    EXPECT_FALSE(wheel.node().ActiveSelf());
    Tap(*menu.luckyWheelButton->Get<UIRect>());
    Run(0.5);
    ASSERT_TRUE(wheel.node().ActiveSelf());
    for (int segments = 1; segments < LuckyWheelScreen::kSegments; ++segments) {
        uint64_t seed = 1;
        for (;; ++seed) {
            Random::Seed(seed);
            if (Random::Range(1, LuckyWheelScreen::kSegments) == segments) break;
        }
        Random::Seed(seed);
        Tap(*wheel.rollButton->Get<UIRect>());
        const float total = LuckyWheelScreen::kWholeTurnsDegrees + LuckyWheelScreen::kSegmentDegrees * float(segments);
        EXPECT_FLOAT_EQ(wheel.ExpectedTotalAngle(), total);
        for (int frame = 0; frame < 2000 && wheel.IsRolling(); ++frame) Engine::Step(kFrame);
        Run(LuckyWheelScreen::kSettleSeconds + 0.1f);
        EXPECT_GE(wheel.AngleRotated(), total) << segments;
        const float angle = std::fmod(wheel.rewardContainer->node().LocalEuler().z + 360, 360.f);
        const float off = std::fmod(angle + 0.01f, LuckyWheelScreen::kSegmentDegrees);
        EXPECT_LT(off, 0.05f) << segments << ": " << angle;
    }
    EXPECT_EQ(LuckyWheelScreen::NearestSegmentAngle(22.5f), 0);
    EXPECT_EQ(LuckyWheelScreen::NearestSegmentAngle(350), 315) << "360 is no candidate";
    Tap(*wheel.closeButton->Get<UIRect>());
    Run(0.5);
    EXPECT_FALSE(wheel.node().ActiveSelf());
}

// A first start covers the menu and goes straight into the level scene, which then takes the menu's place; a later
// start uncovers the menu and waits for Play.
TEST_F(RouteScreensTest, AFirstStartGoesStraightIntoTheLevelALaterOneWaitsForPlay) {
    SceneManager::Register("Level", [](Scene&) {});
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        SceneManager::Load("Main");
        Engine::Step(kFrame);
        if (!first) UserData::SetIsFirstTimeOpenApp(false);
        std::vector<bool> covers;
        MenuScreen::showMenuBlackScreenEvent += {"test", [&covers](bool cover) { covers.push_back(cover); }};
        MenuScreen* menu = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                menu = &root.Add<MenuScreen>();
                menu->gameSceneName = "Level";
                menu->menuSceneName = "Main";
            },
            nullptr, "MenuScreen");
        Engine::Step(kFrame);
        EXPECT_EQ(covers, std::vector<bool>{first});
        EXPECT_FALSE(UserData::IsFirstTimeOpenApp());
        Run(0.2);
        EXPECT_EQ(SceneManager::ByName("Level") != nullptr, first);
        EXPECT_EQ(SceneManager::ByName("Main") == nullptr, first);
        if (!first) {
            menu->StartGame();
            Run(0.1);
            EXPECT_TRUE(SceneManager::ByName("Level"));
            EXPECT_FALSE(SceneManager::ByName("Main")) << "the level takes the menu's place";
        }
        MenuScreen::showMenuBlackScreenEvent -= HandlerKey("test");
        SceneManager::Load("Main");
        Run(0.1);
    }
}

// The gameplay screen's caption follows the level loader and a change of language; its buttons ask for the pause,
// replay and debug popups, and the debug button shows only with the settings' debug flag.
TEST_F(RouteScreensTest, TheGameplayScreensButtonsAskForTheirPopupsAndDebugNeedsTheFlag) {
    for (bool debug : {false, true}) {
        GameSetting settings;
        ReadData(DataDocument::Parse(debug ? R"({"isDebug": true})" : "{}", "GameSetting.json").Root(), settings);
        GameplayScreen* screen = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIRect>().Stretch();
                screen = &BuildGameplayScreenLayout(root);
                screen->gameSetting = &settings;
            },
            &Canvas(), "RouteLevel");
        Run(0.1);
        EXPECT_EQ(screen->openDebugPopupButton->node().ActiveSelf(), debug);
        SharedAssets::CurrentLevel().value = 24;
        LevelLoader::setLevelNumberEvent.Invoke();
        EXPECT_EQ(screen->localizedLevelText->Get<Text>()->GetText(), "Level 24");
        // A new language writes the caption again, and the screen puts its level back into it.
        ASSERT_TRUE(Localization::SetLanguage("fr"));
        EXPECT_EQ(screen->localizedLevelText->Get<Text>()->GetText(), "Niveau 24");
        Localization::SetLanguage("en");

        std::vector<ScreenRoute> routes;
        GameplayScreen::switchRouteEvent += {"test", [&routes](ScreenRoute route) { routes.push_back(route); }};
        Tap(*screen->pauseButton->Get<UIRect>());
        Tap(*screen->replayButton->Get<UIRect>());
        if (debug) Tap(*screen->openDebugPopupButton->Get<UIRect>());
        std::vector<ScreenRoute> expected{ScreenRoute::Pause, ScreenRoute::Replay};
        if (debug) expected.push_back(ScreenRoute::Debug);
        EXPECT_EQ(routes, expected);
        GameplayScreen::switchRouteEvent -= HandlerKey("test");
        Destroy(*Canvas().Find("RouteLevel"));
        Run(0.1);
    }
}

// A switch-route button raises its icon and reddens while its route stands, and settles back, white, when another
// switch-route button takes over.
TEST_F(RouteScreensTest, ASwitchRouteButtonStandsRaisedAndRedWhileItsRouteIsCurrent) {
    Menu();
    Tap(*Tab(ScreenRoute::IAPShop).container);
    Run(kGlide);
    std::vector<SwitchRouteButton*> buttons = All<SwitchRouteButton>();
    ASSERT_GE(buttons.size(), 2u);
    SwitchRouteButton& first = *buttons[0];
    buttons[1]->route = ScreenRoute::Screen1;
    const float rest = first.iconRT->node().LocalPosition().y;
    Tap(*first.button->Get<UIRect>());
    Run(0.3);
    EXPECT_NEAR(first.iconRT->node().LocalPosition().y, rest + 0.2f * first.iconRT->Size().y, 0.5f);
    EXPECT_EQ(first.text->color, SwitchRouteButton::kActiveColor);
    Tap(*buttons[1]->button->Get<UIRect>());
    Run(0.3);
    EXPECT_NEAR(first.iconRT->node().LocalPosition().y, rest, 0.5f);
    EXPECT_EQ(first.text->color, SwitchRouteButton::kIdleColor);
    EXPECT_NEAR(StripX(), 0, 0.5f) << "the other button's route brought the home page";
}
