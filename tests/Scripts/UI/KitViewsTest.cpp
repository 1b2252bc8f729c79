// The small views: the notice, the rating question, the remove-ads frame and the earned resources, opened and
// closed by id through the hub as the game does.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Features/ViewsFixture.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/KitViews/NotificationView.h"
#include "Scripts/UI/KitViews/RateAppView.h"
#include "Scripts/UI/KitViews/RemoveAdsView.h"
#include "Scripts/UI/KitViews/RewardsEarnView.h"
#include "Scripts/UI/Widgets/RateStarItemUI.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

class KitViewsTest : public ViewsFixture {
protected:
    void Hear(const char* name) { heard.push_back(name); }
    static float SavedCoins() {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.coinQuantity;
    }

    Tracked listener;
    std::vector<std::string> heard;
};

// The notice writes what it is told while open: translation keys translated, other texts as they stand. A notice
// raised while it is closed changes nothing, and its OK closes it.
TEST_F(KitViewsTest, TheNoticeShowsWhatItIsToldWhileOpen) {
    auto& view = Open<NotificationView>(Views::Notification);
    auto& refs = *view.Get<NotificationViewRefs>();
    EventManager::DoFireShowNotification("Notification.AdNotAvailableTitle", "Notification.AdNotAvailable");
    EXPECT_EQ(refs.localizedTitle->GetText(), "Not available");
    EXPECT_EQ(refs.localizedDescription->GetText(), "Ad not available now, please try again later.");
    EventManager::DoFireShowNotification("Booster locked", "Reach level 7");
    EXPECT_EQ(refs.localizedTitle->GetText(), "Booster locked");
    refs.btnOk->Click();
    EXPECT_FALSE(IsOpen(Views::Notification));
    EventManager::DoFireShowNotification("Later", "Unheard");
    EXPECT_EQ(refs.localizedDescription->GetText(), "Reach level 7");
}

// A rating closes the view half a second later and moves the next question on: four or five stars by 9999 levels
// with one review request, fewer (or no rating) by the remote interval. Taps after the first rating, and a close
// while the rating closes, change nothing more.
TEST_F(KitViewsTest, ARatingAsksForTheReviewOnceAndMovesTheQuestionOnOnce) {
    int reviews = 0;
    EventManager::OnLaunchRateApp += {&listener, "review", [&reviews] { ++reviews; }};
    RemoteConfig::rateUsInterval = 20;
    struct Case {
        std::vector<int> stars;  // tapped in turn
        bool closeAfter;         // the close button, before the view has closed itself
        int reviews;
        int added;
        bool closesAtOnce;
    };
    // In this order: a close without a rating adds the interval that the last rating left.
    for (const Case& c : {Case{{4}, false, 1, 9999, false}, Case{{2}, false, 0, 20, false}, Case{{}, true, 0, 20, true},
                          Case{{3, 4}, false, 1, 9999, false}, Case{{4, 0, 4}, true, 1, 9999, true}}) {
        SCOPED_TRACE(testing::Message() << c.stars.size() << " taps, close " << c.closeAfter);
        reviews = 0;
        GlobalPrefs::SetLastRateUsLevel(100);
        auto& view = Open<RateAppView>(Views::RateUs);
        auto stars = view.node().GetAllInChildren<RateStarItemUI>();
        ASSERT_EQ(stars.size(), 5u);
        for (int star : c.stars) stars[star]->selectButton->Click();
        if (c.closeAfter) view.Get<RateAppViewRefs>()->btnClose->Click();
        EXPECT_EQ(IsOpen(Views::RateUs), !c.closesAtOnce);
        RunFor(0.55);
        EXPECT_FALSE(IsOpen(Views::RateUs));
        EXPECT_EQ(reviews, c.reviews);
        EXPECT_EQ(GlobalPrefs::LastRateUsLevel(), 100 + c.added);
    }
}

// The remove-ads frame pauses the game and puts the bar and the banner's close button away while it is open, and
// brings them back as it closes.
TEST_F(KitViewsTest, TheRemoveAdsFramePausesAndRestores) {
    using namespace EventManager;
    OnHideBannerClose += {&listener, "a", [this] { Hear("hide banner close"); }};
    OnHideAllCurrencies += {&listener, "b", [this] { Hear("hide currencies"); }};
    OnPauseGame += {&listener, "c", [this] { Hear("pause"); }};
    OnShowBannerClose += {&listener, "d", [this] { Hear("show banner close"); }};
    OnCurrenciesLastState += {&listener, "e", [this] { Hear("currencies back"); }};
    OnResumeGame += {&listener, "f", [this] { Hear("resume"); }};
    auto& view = Open<RemoveAdsView>(Views::RemoveAds);
    EXPECT_EQ(heard, (std::vector<std::string>{"hide banner close", "hide currencies", "pause"}));
    view.Get<RemoveAdsViewRefs>()->btnClose->Click();
    EXPECT_FALSE(IsOpen(Views::RemoveAds));
    EXPECT_EQ(heard, (std::vector<std::string>{"hide banner close", "hide currencies", "pause", "show banner close",
                                               "currencies back", "resume"}));
}

// Adverts removed, 500 coins and 2 of booster 1 show groups 0, 1 and 3, centred, 17 % of the row apart.
TEST_F(KitViewsTest, EarnedResourcesSpreadAcrossTheRow) {
    auto& view = Open<RewardsEarnView>(Views::RewardsEarn);
    const std::vector<int> boosters{0, 2, 0, 0, 0, 0};
    view.ShowResourcesEarned(500, boosters, true);
    auto& refs = *view.Get<RewardsEarnViewRefs>();
    const float width = refs.container->Size().x;
    std::vector<int> shown;
    for (int i = 0; i < int(refs.resourceGroups.size()); ++i)
        if (refs.resourceGroups[i]->node().ActiveSelf()) shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 3}));
    EXPECT_NEAR(refs.resourceGroups[0]->AnchoredPosition().x, -0.17f * width, 0.01f);
    EXPECT_NEAR(refs.resourceGroups[1]->AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(refs.resourceGroups[3]->AnchoredPosition().x, 0.17f * width, 0.01f);
    EXPECT_EQ(refs.resourceGroups[1]->node().GetInChildren<Text>()->GetText(), "500");
}

// Two grants before a claim add up, and the claim credits their exact total once: through a coin counter when one
// is there to fly them in, and otherwise through the ledger once the coins have landed. Closing keeps them.
TEST_F(KitViewsTest, AClaimCreditsTheWholeTotalOnce) {
    for (const bool counter : {false, true}) {
        SCOPED_TRACE(counter ? "a coin counter" : "no counter");
        std::vector<int> collected;
        if (counter)
            EventManager::OnCollectCoins +=
                {&listener, "counter", [&collected](int coins) { collected.push_back(coins); }};
        int removals = 0;
        EventManager::OnRemoveAds += {&listener, "removed", [&removals] { ++removals; }};
        const float before = SavedCoins();
        auto& view = Open<RewardsEarnView>(Views::RewardsEarn);
        view.ShowResourcesEarned(300, std::vector<int>{}, true);
        view.ShowResourcesEarned(250, std::vector<int>{1}, false);
        view.CloseView();
        Open<RewardsEarnView>(Views::RewardsEarn);
        EXPECT_EQ(view.PendingCoins(), 550);
        view.Get<RewardsEarnViewRefs>()->btnOk->Click();
        view.Claim();  // a second claim finds nothing left
        EXPECT_FALSE(IsOpen(Views::RewardsEarn));
        EXPECT_EQ(removals, 1);
        RunFor(2);
        if (counter) {
            EXPECT_EQ(collected, std::vector<int>{550});
            EXPECT_FLOAT_EQ(SavedCoins(), before) << "the counter pays as its coins land";
        } else {
            EXPECT_FLOAT_EQ(SavedCoins(), before + 550);
        }
        EXPECT_EQ(CoinLedger::PendingCount(), 0);
        EventManager::OnCollectCoins -= HandlerKey(&listener, "counter");
        EventManager::OnRemoveAds -= HandlerKey(&listener, "removed");
    }
}

}  // namespace
