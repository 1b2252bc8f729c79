// The lives view: the refill for coins through the coin ledger, the advert refill without an advert, the replay
// that waits for lives, and the kit's out-of-lives view over the kit store.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Features/Lives/EmptyAddLifeView.h"
#include "Features/Lives/LivesData.h"
#include "Features/Lives/LivesInappItemView.h"
#include "Features/Lives/LivesView.h"
#include "Features/Pause/PendingReplay.h"
#include "Features/ViewsFixture.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Market/InAppItemData.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/DataUtility.h"

using namespace Casual::Market;

namespace {

class LivesViewTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        EventManager::OnAssetEarn +=
            {&listener, "earn", [this](GameEnum::AssetType type, int n, std::string source, std::string item) {
                 heard.push_back(fmt::format("earn {} {} {} {}", int(type), n, source, item));
             }};
        EventManager::OnReplayLevel += {&listener, "replay", [this] { ++replays; }};
        EventManager::OnShowView += {&listener, "show", [this](const UIViewDataModel& model) {
                                         heard.push_back(fmt::format("show {}", int(model.ViewId)));
                                     }};
    }

    /// A player with `lives` lives and `coins` coins and nothing pending, and the lives view open. The cases of a
    /// table share one menu scene: the hub keeps each handler once, so a view made again in a new world at the same
    /// address would not be heard.
    LivesView& Start(int lives, float coins) {
        if (!LivesController::Instance()) {
            SceneManager::CreateNode("LivesController").Add<LivesController>();
            StepFrames(1);
        }
        EventManager::DoFireHideAllViewsEvent();
        CoinLedger::SettleAll();
        GamePersistentVariable::livesData->currentLives = lives;
        DataUtility::Save(GameConstants::USER_LIVES_DATA, *GamePersistentVariable::livesData);
        UserResourcesObserver::Shared().Load();
        UserResourcesObserver::Shared().userResources.coinQuantity = coins;
        UserResourcesObserver::Shared().Save();
        heard.clear();
        replays = 0;
        return Open<LivesView>(Views::Lives);
    }
    /// Opens or closes a level over the menu, for the replay to restart.
    static void SetLevelOpen(bool open) {
        const std::string name(GameConstants::GAME_SCENE);
        if (open == (SceneManager::ByName(name) != nullptr)) return;
        if (open) {
            // The level scene holds the replay that waits for lives, as in the game.
            SceneManager::Register(name, [](Scene& scene) { scene.Create("PendingReplay").Add<PendingReplay>(); });
            SceneManager::Load(name, LoadMode::Additive);
        } else {
            SceneManager::Unload(name);
        }
        StepFrames(2);
    }
    static float SavedCoins() {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.coinQuantity;
    }
    static int SavedLives() {
        return DataUtility::Load<LivesData>(GameConstants::USER_LIVES_DATA, LivesData(-1, {})).currentLives;
    }
    bool Heard(const std::string& line) const { return std::find(heard.begin(), heard.end(), line) != heard.end(); }

    Tracked listener;
    std::vector<std::string> heard;
    int replays = 0;
};

// The lives come at once and the coins 2 s later through the ledger; the gold pass's refill is 8. Too few coins,
// counting a spend that is still pending, opens the shop and changes nothing.
TEST_F(LivesViewTest, TheCoinRefillPaysLaterAndCountsPendingSpends) {
    struct Case {
        float coins;
        float pendingSpend;
        int refillLives;
        bool refills;
    };
    for (const Case c : {Case{700, 0, 5, true}, Case{700, 0, 8, true}, Case{699, 0, 5, false},
                         Case{1000, 400, 5, false}, Case{1100, 400, 5, true}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.pendingSpend << " pending");
        config.OutOfLivesBuyValue = c.refillLives;
        LivesView& view = Start(0, c.coins);
        if (c.pendingSpend > 0) CoinLedger::Spend(c.pendingSpend);
        view.RefillByCoin();
        const int lives = c.refills ? c.refillLives : 0;
        EXPECT_EQ(SavedLives(), lives);
        EXPECT_EQ(IsOpen(Views::Lives), !c.refills);
        EXPECT_EQ(Heard(fmt::format("show {}", int(Views::Shop))), !c.refills);
        EXPECT_EQ(Heard(fmt::format("earn 1 {} Refill Coins", c.refillLives)), c.refills);
        RunFor(1.9);
        EXPECT_FLOAT_EQ(SavedCoins(), c.coins) << "the coins stay while the counter counts";
        RunFor(0.2);
        EXPECT_FLOAT_EQ(SavedCoins(), c.coins - c.pendingSpend - (c.refills ? 700 : 0));
    }
}

// Without an advert ready the player is told so, and gets nothing.
TEST_F(LivesViewTest, WithoutAnAdvertANoticeSaysSo) {
    std::vector<std::string> notice;
    EventManager::OnShowNotification += {&listener, "notice", [&notice](std::string title, std::string message) {
                                             notice = {title, message};
                                         }};
    LivesView& view = Start(0, 0);
    view.RefillByAds();
    EXPECT_TRUE(IsOpen(Views::Notification));
    EXPECT_TRUE(IsOpen(Views::Lives));
    EXPECT_EQ(notice, (std::vector<std::string>{"Notification.AdNotAvailableTitle", "Notification.AdNotAvailable"}));
    RunFor(3);
    EXPECT_EQ(SavedLives(), 0);
}

// A refill while a replay waits restarts the level once, for one life, and clears the wait: for coins, and for the
// life the clock brings while the view is open. Without a wait, or without a level, nothing is replayed or spent.
TEST_F(LivesViewTest, ARefillRunsTheWaitingReplayOnceForOneLife) {
    enum class Road { Coins, Clock };
    struct Case {
        Road road;
        bool pending;
        bool level;
        int replays;
        int lives;
    };
    for (const Case c : {Case{Road::Coins, true, true, 1, 4}, Case{Road::Clock, true, true, 1, 0},
                         Case{Road::Coins, false, true, 0, 5}, Case{Road::Clock, false, true, 0, 1},
                         Case{Road::Coins, true, false, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << "clock " << (c.road == Road::Clock) << " pending " << c.pending << " level "
                                        << c.level);
        SetLevelOpen(c.level);
        LivesView& view = Start(0, 1000);
        GamePersistentVariable::isPendingReplay = c.pending;
        if (c.road == Road::Coins) {
            view.RefillByCoin();
        } else {
            // The currency bar's countdown brings the life and tells every view.
            EventManager::DoFireBuyLivesEvent(1);
            EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
        }
        EXPECT_EQ(replays, c.replays);
        EXPECT_EQ(SavedLives(), c.lives);
        EXPECT_FALSE(GamePersistentVariable::isPendingReplay && c.level);
        EXPECT_EQ(IsOpen(Views::Lives), c.road == Road::Clock && !c.pending);
        if (c.road == Road::Clock && !c.pending) {
            EXPECT_EQ(view.Get<LivesViewRefs>()->currentLivesText->GetText(), "1") << "the view shows the new life";
        }
    }
}

// The kit's view: 900 kit coins buy five kit lives when none is left; too few opens the coins view.
TEST_F(LivesViewTest, TheKitViewRefillsTheKitStore) {
    for (const double coins : {900.0, 899.0}) {
        SCOPED_TRACE(coins);
        for (Currency currency : {Currency::Coins, Currency::Lives})
            CurrencyManager::DeductCurrency(currency, CurrencyManager::GetCurrency(currency), false);
        CurrencyManager::AddCurrency(Currency::Coins, coins, false);
        heard.clear();
        Node& root =
            SceneManager::Instantiate([](Node& node) { BuildEmptyAddLifeLayout(node, true); }, nullptr, "EmptyAddLife");
        auto& view = *root.Get<EmptyAddLifeView>();
        root.SetActive(false);
        view.Show({});
        StepFrames(1);
        auto& refs = *root.Get<EmptyAddLifeViewRefs>();
        EXPECT_TRUE(refs.btnFillLivesWithCoins->node().ActiveSelf());
        EXPECT_FALSE(refs.btnGetLifeAd->node().ActiveSelf());
        EXPECT_THAT(refs.txtTimer->GetText(), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
        RunFor(0.6);
        EXPECT_TRUE(refs.pnlAd->ActiveSelf()) << "the infinite-lives offer shows a moment later";
        view.FillLivesWithCoins();
        const bool bought = coins >= 900;
        EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), bought ? 0 : coins);
        EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Lives), bought ? 5 : 0);
        EXPECT_EQ(refs.txtTimer->GetText() == "MAX", bought);
        EXPECT_EQ(Heard(fmt::format("show {}", int(Views::Coins))), !bought)
            << fmt::format("{}", fmt::join(heard, ","));
    }
}

// The market's lives line shows the hours of infinite lives the offer gives.
TEST_F(LivesViewTest, TheMarketLineShowsHours) {
    MarketItemData offer;
    offer.Coins = 24;
    Node& node = SceneManager::CreateNode("Line");
    auto& line = node.Add<LivesInappItemView>();
    line.CoinsText = &node.Add<Text>();
    line.ProductData = &offer;
    line.UpdateData();
    EXPECT_EQ(line.CoinsText->GetText(), "24h");
}

}  // namespace
