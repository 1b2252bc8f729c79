// The views that stop or leave a running level: the revive view's price, ledger and causes, its replay in place
// and carousel; the retry's life, its pending replay after a refill; the pause view's developer taps and home button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/EconomyFixture.h"
#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Features/Pause/PauseLayout.h"
#include "Features/Pause/PauseView.h"
#include "Features/Pause/PendingReplay.h"
#include "Features/Pause/RetryLayout.h"
#include "Features/Pause/RetryView.h"
#include "Features/Revive/ReviveLayout.h"
#include "Features/Revive/ReviveView.h"
#include "Features/Revive/ReviveViewRefs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Analytics/LevelLifetimeController.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

class LossViewsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        UI::SetScreenSize(540, 960);
        UI::Install();
        canvas = &SceneManager::CreateNode("Canvas");
        canvas->Add<Canvas>();
        canvas->Add<CanvasScaler>();
        Node& level = SceneManager::CreateNode("Level");
        level.Add<LevelLifetimeController>();
        level.Add<PendingReplay>();
        UserData::SetCurrentLevel(1);
        using namespace EventManager;
        OnShowView += {&log, "show", [this](const UIViewDataModel& m) { Heard("show " + Name(m.ViewId)); }};
        OnHideViewWithId += {&log, "hide", [this](Views id) { Heard("hide " + Name(id)); }};
        OnReviveEvent += {&log, "time", [this](GameEnum::BoosterType) { Heard("revive time"); }};
        OnReviveOnBombEvent += {&log, "bomb", [this](FailState) { Heard("revive bomb"); }};
        OnGateFailReviveEvent += {&log, "gate", [this](FailState) { Heard("revive gate"); }};
        OnReplayLevel += {&log, "replay", [this] { Heard("replay"); }};
    }

    static std::string Name(Views id) { return std::string(EnumName(id)); }
    void Heard(std::string what) { heard.push_back(std::move(what)); }

    template <class View>
    View& Open(void (*build)(Node&), const std::any& model = {}) {
        Node& root = SceneManager::Instantiate([build](Node& node) { build(node); }, canvas, "View");
        root.SetActive(false);
        auto& view = *root.Get<View>();
        view.Show(model);
        StepFrames(1);
        heard.clear();
        return view;
    }
    static void BuildRevive(Node& node) { BuildReviveLayout(node); }
    static void BuildRetry(Node& node) { BuildRetryLayout(node); }
    static void BuildPause(Node& node) { BuildPauseLayout(node); }

    static void SetCoins(float coins) {
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.UserResources().coinQuantity = coins;
        resources.Save();
    }
    static float SavedCoins() {
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().CoinQuantity();
    }
    LivesController& Lives(int lives) {
        DataUtility::Save(GameConstants::USER_LIVES_DATA, LivesData(lives, Time::Wall()));
        auto& controller = SceneManager::CreateNode("LivesController").Add<LivesController>();
        StepFrames(1);
        return controller;
    }
    static int CurrentLives() { return GamePersistentVariable::livesData->CurrentLives(); }

    Node* canvas = nullptr;
    Tracked log;
    std::vector<std::string> heard;
};

// The first revive of a level costs 200, the next 1200. The price is tested against the coins less the spends still
// pending, and leaves the record 2 s after the tap, not at once.
TEST_F(LossViewsTest, TheRevivePriceGrowsAndIsPaidThroughTheLedger) {
    SetCoins(1300);
    auto& view = Open<ReviveView>(BuildRevive, FailState::TimeEnded);
    EXPECT_EQ(view.ReviveCost(), 200);
    view.ReviveByCoins();
    EXPECT_EQ(heard, (std::vector<std::string>{"revive time", "hide Revive"}));
    EXPECT_EQ(GamePersistentVariable::levelReviveCount, 1);
    RunFor(1.9);
    EXPECT_FLOAT_EQ(SavedCoins(), 1300);

    // Lost again before the first price has left: 1300 saved, but only 1100 to spend against 1200.
    view.Show(FailState::TimeEnded);
    EXPECT_EQ(view.ReviveCost(), 1200);
    heard.clear();
    RunFor(2.1);  // the re-entry guard of the first tap is over
    view.ReviveByCoins();
    EXPECT_EQ(heard, (std::vector<std::string>{"show Shop"}));
    EXPECT_FLOAT_EQ(SavedCoins(), 1100);
    EXPECT_EQ(GamePersistentVariable::levelReviveCount, 1);
}

// Each cause comes back through its own revive event and no other; a second tap within 2 s is ignored.
TEST_F(LossViewsTest, EachCauseRevivesThroughItsOwnEventOnce) {
    const std::vector<std::pair<FailState, std::string>> cases{{FailState::TimeEnded, "revive time"},
                                                               {FailState::BombExploded, "revive bomb"},
                                                               {FailState::GateClosed, "revive gate"}};
    SetCoins(5000);
    for (const auto& [cause, event] : cases) {
        auto& view = Open<ReviveView>(BuildRevive, cause);
        view.ReviveByCoins();
        view.ReviveByCoins();
        EXPECT_EQ(heard, (std::vector<std::string>{event, "hide Revive"})) << EnumName(cause);
        view.node().Parent()->SetActive(false);
        RunFor(2.1);
    }
}

// Declining below the menu start level replays the level in place: the view hides (it would cover the new level)
// and, the replay having started, nothing waits for it any more. The loss itself costs no life.
TEST_F(LossViewsTest, AReplayInPlaceHidesTheViewAndEndsThePendingReplay) {
    Lives(5);
    auto& view = Open<ReviveView>(BuildRevive, FailState::TimeEnded);
    view.CloseView();
    view.OnLivesCloseClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"hide Revive", "replay"}));
    EXPECT_FALSE(GamePersistentVariable::isPendingReplay);
    EXPECT_EQ(CurrentLives(), 5);
}

// The carousel's own scrolling leaves it running; a drag of the player stops it until 3 s after the finger.
TEST_F(LossViewsTest, OnlyThePlayersDragHoldsTheCarousel) {
    RemoteConfig::seasonPassStartLevel = 1;
    auto& view = Open<ReviveView>(BuildRevive, FailState::TimeEnded);
    ASSERT_TRUE(view.IsCarouselRunning());
    RunFor(4);
    EXPECT_TRUE(view.IsCarouselRunning()) << "it scrolled to the second offer by itself";
    auto* scroll = view.node().GetInChildren<ScrollRect>(true);
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.5f);
    scroll->onBeginDrag.Invoke();
    EXPECT_FALSE(view.IsCarouselRunning());
    RunFor(2.9);
    EXPECT_FALSE(view.IsCarouselRunning());
    RunFor(0.2);
    EXPECT_TRUE(view.IsCarouselRunning());
}

// The carousel holds the offers it shows and no more: with the golden ticket hidden (gold pass bought, or the
// season pass not open yet) its far end is the last shown offer, never a blank page.
TEST_F(LossViewsTest, TheCarouselEndsOnTheLastOfferItShows) {
    struct Case {
        const char* name;
        bool gold;
        int seasonStart;
        int pages;
    };
    const Case cases[] = {
        {"ticket shown", false, 1, 3},
        {"gold pass bought", true, 1, 2},
        {"season pass not open", false, 5, 2},
        {"season pass off", false, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Constants::SetGoldSeasonPassActivated(c.gold);
        RemoteConfig::seasonPassStartLevel = c.seasonStart;
        auto& view = Open<ReviveView>(BuildRevive, FailState::TimeEnded);
        auto& refs = *view.Get<ReviveViewRefs>();
        ScrollRect& scroll = *refs.scrollOffers;
        EXPECT_EQ(view.totalItems, c.pages);
        const float page = scroll.Get<UIRect>()->SizeDelta().x;
        EXPECT_FLOAT_EQ(scroll.content->SizeDelta().x, float(c.pages) * page);
        // Each shown offer has a page of its own, in order; the hidden ticket takes none.
        std::vector<float> places;
        for (const Handle<Node>& offer : {refs.keepUpOffer, refs.bundleOffer, refs.goldenTicketOffer})
            if (offer && offer->ActiveSelf()) places.push_back(offer->Get<UIRect>()->AnchoredPosition().x);
        ASSERT_EQ(places.size(), size_t(c.pages));
        for (size_t i = 0; i < places.size(); ++i) EXPECT_FLOAT_EQ(places[i], float(i) * page) << i;
        EXPECT_EQ(refs.goldenTicketOffer->ActiveSelf(), c.pages == 3);
        Destroy(view.node());
        StepFrames(1);
    }
}

// A retry costs a life; without one below the menu start level the lives view opens with the replay waiting, and a
// refill there runs it for one life, once.
TEST_F(LossViewsTest, ARetryWithoutLivesWaitsForARefillAndThenCostsOneLife) {
    Lives(1);
    auto& retry = Open<RetryView>(BuildRetry);
    retry.TryReplay();
    EXPECT_EQ(heard, (std::vector<std::string>{"replay", "hide Retry"}));
    EXPECT_EQ(CurrentLives(), 0);
    EXPECT_FALSE(GamePersistentVariable::isPendingReplay) << "the replay happened";

    retry.Show({});
    heard.clear();
    retry.TryReplay();
    EXPECT_EQ(heard, (std::vector<std::string>{"hide Retry", "show Lives"}));
    EXPECT_TRUE(GamePersistentVariable::isPendingReplay);

    heard.clear();
    EventManager::DoFireBuyLivesEvent(5);
    EventManager::DoFireOnRunPendingReplayCommandEvent();
    EXPECT_EQ(heard, (std::vector<std::string>{"replay"}));
    EXPECT_EQ(CurrentLives(), 4);
    EXPECT_FALSE(GamePersistentVariable::isPendingReplay);
}

// At or past the menu start level a retry without lives goes home instead.
TEST_F(LossViewsTest, PastTheMenuStartARetryWithoutLivesGoesHome) {
    Lives(0);
    UserData::SetCurrentLevel(RemoteConfig::menuStartLevel);
    auto& retry = Open<RetryView>(BuildRetry);
    retry.TryReplay();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(GamePersistentVariable::isPendingReplay);
}

// The developer panel opens on the tap that reaches the count and not before; a new showing counts again. With the
// menu alone loaded there is no way home to offer.
TEST_F(LossViewsTest, TheDeveloperPanelOpensOnTheLastTapAndTheHomeButtonNeedsALevel) {
    auto& pause = Open<PauseView>(BuildPause);
    auto* refs = pause.Get<PauseViewRefs>();
    EXPECT_FALSE(refs->returnHomeButton->node().ActiveSelf());
    for (int tap = 1; tap < PauseView::DebugTapRequiredCount; ++tap) pause.OnDebugButtonTap();
    EXPECT_FALSE(refs->debugs->ActiveSelf());
    pause.CloseView();
    pause.node().SetActive(false);
    pause.Show({});
    pause.OnDebugButtonTap();
    EXPECT_FALSE(refs->debugs->ActiveSelf());
    for (int tap = 1; tap < PauseView::DebugTapRequiredCount; ++tap) pause.OnDebugButtonTap();
    EXPECT_TRUE(refs->debugs->ActiveSelf());
}

}  // namespace
