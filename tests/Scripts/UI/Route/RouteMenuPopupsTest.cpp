// The older menu popups through their routes and taps: the earnings and their claim, the language list, the rating,
// the weekly tasks and their countdown.

#include <algorithm>
#include <string>
#include <vector>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Time.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "RoutePopupFixture.h"
#include "ScrewPuzzle/Tasks/GameTaskManager.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Route/Lives/UserLivesUI.h"
#include "Scripts/UI/Route/MenuScreen.h"
#include "Scripts/UI/Route/Popups/NotificationPopup.h"
#include "Scripts/UI/Route/Popups/RatePopup.h"
#include "Scripts/UI/Route/Popups/RemoveAdPopup.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/UI/Route/Popups/SettingPopup.h"
#include "Scripts/UI/Route/Popups/TaskItemUI.h"
#include "Scripts/UI/Route/Popups/WeeklyTaskPopup.h"
#include "Scripts/UI/Route/Shop/IAPPackageGrant.h"
#include "Scripts/UI/Route/SwitchRouteButton.h"
#include "Scripts/UI/Widgets/RateStarItemUI.h"
#include "Scripts/Utility/DataUtility.h"
#include "Theme/ProgressBar.h"

using namespace route_test;
using Route = GameEnum::ScreenRoute;

namespace {

// Writes the earnings' announcements into one list of words, so that a single comparison checks
// both what was announced and in which order.
class RouteMenuPopupsTest : public RoutePopupFixture {
protected:
    /// Everything the earnings announce, in order.
    void Listen() {
        // The events are static and outlive the test. Each handler is keyed by this fixture and a
        // name, and TearDown must use the same pair to take it off again.
        ResourceEarnPopup::collectCoinEvent +=
            {this, "coins", [this](int coins) { heard.push_back("coins " + std::to_string(coins)); }};
        ResourceEarnPopup::showResourcesEarnPopupEvent +=
            {this, "shown", [this](bool shown) { heard.push_back(shown ? "shown" : "closed"); }};
        ResourceEarnPopup::removeAdsEvent += {this, "ads", [this] { heard.push_back("no ads"); }};
    }
    // Runs after the tests that never called Listen as well. The handlers capture the fixture, so
    // they have to be gone before it is destroyed.
    void TearDown() override {
        ResourceEarnPopup::collectCoinEvent -= HandlerKey(this, "coins");
        ResourceEarnPopup::showResourcesEarnPopupEvent -= HandlerKey(this, "shown");
        ResourceEarnPopup::removeAdsEvent -= HandlerKey(this, "ads");
        RoutePopupFixture::TearDown();
    }

    /// The groups on show, and each one's place as a share of the panel's width.
    static std::vector<std::pair<int, float>> Shown(const ResourceEarnPopup& earn) {
        std::vector<std::pair<int, float>> shown;
        // Dividing by the width keeps the expected places free of the panel's size: on a panel
        // 1000 wide, a group at x = -85 gives -0.085.
        const float width = earn.container->Size().x;
        for (size_t i = 0; i < earn.resourceGroups.size(); ++i)
            if (earn.resourceGroups[i]->node().ActiveSelf())
                shown.emplace_back(int(i), earn.resourceGroups[i]->node().LocalPosition().x / width);
        return shown;
    }
    // Reads the first text under the group, whether or not the group is on show; Shown is what
    // tells that.
    static std::string Amount(const ResourceEarnPopup& earn, int group) {
        return earn.resourceGroups[group]->node().GetInChildren<Text>()->GetText();
    }

    // Filled only once Listen has been called, and never cleared within a test, so each comparison
    // covers everything since then.
    std::vector<std::string> heard;
};

// Follows one grant from its event to the end of the claim, with the list of announcements
// compared once before the close has finished and once after.
TEST_F(RouteMenuPopupsTest, AGrantShowsItsGroupsSideBySideAndTheClaimPaysTheCoinsBeforeTheCloseIsAnnounced) {
    ResourceEarnPopup* earn = nullptr;
    Holder([&](Node& h) { earn = &BuildResourceEarnPopup(h); });
    Listen();
    Run(0.1);
    // The arguments are the coins, a count for each booster, and whether adverts are removed.
    // Counts of 0 get no group, so {0, 0, 3} adds just the third booster's.
    IAPPackageGrant::resourcesEarnedEvent.Invoke(200, {0, 0, 3}, false);
    Run(kSettle);
    EXPECT_TRUE(earn->IsShown());
    const auto shown = Shown(*earn);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, ResourceEarnPopup::kCoinsGroup);
    // Two groups stand evenly about the middle, 0.17 of the panel's width apart: -0.085 and 0.085.
    EXPECT_NEAR(shown[0].second, -0.085f, 1e-4);
    EXPECT_EQ(shown[1].first, ResourceEarnPopup::kFirstBoosterGroup + 2);
    EXPECT_NEAR(shown[1].second, 0.085f, 1e-4);
    EXPECT_EQ(Amount(*earn, ResourceEarnPopup::kCoinsGroup), "200");
    EXPECT_EQ(Amount(*earn, 4), "3");

    // A press beside the panel does not dismiss earnings: only the claim closes them.
    Down({20, 900});
    Up();
    Run(kSettle);
    EXPECT_TRUE(earn->IsShown());
    Press(earn->okButton);
    // No settling time has passed since the press, so the coins are announced at once while
    // "closed" is still to come.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "coins 200"}));
    Run(kSettle);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "coins 200", "closed"}));
    EXPECT_FALSE(earn->IsShown());
    // The claimed amount is cleared, so a later grant does not pay these coins a second time.
    EXPECT_EQ(earn->CoinQuantity(), 0);
}

// Coins not claimed yet are the player's: a second grant adds to them instead of replacing them, and the claim
// pays the sum once. The advert removal of either grant stays until the claim.
TEST_F(RouteMenuPopupsTest, ASecondGrantBeforeTheClaimAddsItsCoins) {
    ResourceEarnPopup* earn = nullptr;
    Holder([&](Node& h) { earn = &BuildResourceEarnPopup(h); });
    Listen();
    Run(0.1);
    IAPPackageGrant::resourcesEarnedEvent.Invoke(1000, {1, 1, 1}, true);
    Run(kSettle);
    // An empty booster list and no advert removal: the coins are the only thing this grant has to
    // show.
    IAPPackageGrant::resourcesEarnedEvent.Invoke(500, {}, false);
    Run(kSettle);
    EXPECT_EQ(Amount(*earn, ResourceEarnPopup::kCoinsGroup), "1500");
    EXPECT_EQ(Shown(*earn).size(), 1u) << "the second grant's groups replace the first's";
    Press(earn->okButton);
    Run(kSettle);
    // "shown" comes twice because the second grant announces itself although the popup is already
    // open. The coins are paid once, 1000 + 500, and "no ads" is announced from the first grant
    // although its group is no longer on show.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "shown", "coins 1500", "no ads", "closed"}));
}

// Both popups share one holder. Nothing asks for the offer to close, so the grant alone has to do
// it.
TEST_F(RouteMenuPopupsTest, AnAdvertRemovalAloneStandsInTheMiddleAndClosesTheOffer) {
    ResourceEarnPopup* earn = nullptr;
    RemoveAdPopup* offer = nullptr;
    Holder([&](Node& h) {
        offer = &BuildRemoveAdPopup(h);
        earn = &BuildResourceEarnPopup(h);
    });
    Run(0.1);
    MenuScreen::switchRouteEvent.Invoke(Route::RemoveAd);
    Run(kSettle);
    ASSERT_TRUE(offer->IsShown());
    // No coins and no boosters: the advert removal by itself is enough to open the earnings.
    IAPPackageGrant::resourcesEarnedEvent.Invoke(0, {0, 0, 0}, true);
    Run(kSettle);
    EXPECT_FALSE(offer->IsShown());
    const auto shown = Shown(*earn);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, ResourceEarnPopup::kRemoveAdsGroup);
    // A single group has no neighbour to make room for, so its offset is 0 instead of the 0.085
    // used for a pair.
    EXPECT_FLOAT_EQ(shown[0].second, 0);
}

// With no coin counter to fly them in, the claimed coins still reach the player, once their flight would have landed.
TEST_F(RouteMenuPopupsTest, AClaimWithNoCoinCounterIsPaidByTheLedger) {
    ResourceEarnPopup* earn = nullptr;
    Holder([&](Node& h) { earn = &BuildResourceEarnPopup(h); });
    Run(0.1);
    // The balance is compared with its own starting value, so the test does not depend on how many
    // coins a new player has.
    const float before = SavedCoins();
    IAPPackageGrant::resourcesEarnedEvent.Invoke(300, {}, false);
    Run(kSettle);
    Press(earn->okButton);
    // Right after the press the saved balance has not moved yet; the 300 must arrive within the
    // 1.3 seconds that follow.
    EXPECT_FLOAT_EQ(SavedCoins(), before);
    Run(1.3);
    EXPECT_FLOAT_EQ(SavedCoins(), before + 300);
}

// Index 0 is English and index 2 German in both the buttons and their backgrounds; an enabled
// background marks the language in use.
TEST_F(RouteMenuPopupsTest, ChoosingGermanSwitchesEveryTextClosesTheListAndStoresIt) {
    SettingPopup* settings = nullptr;
    Holder([&](Node& h) { settings = &BuildSettingPopup(h); });
    Run(0.1);
    SwitchRouteButton::switchRouteEvent.Invoke(Route::Setting);
    Run(kSettle);
    ASSERT_TRUE(settings->IsShown());
    Press(settings->openLanguageDropdownButton);
    Run(kSettle);
    ASSERT_TRUE(settings->chooseLanguageContainer->node().ActiveSelf());
    EXPECT_TRUE(settings->chooseLanguageButtonBackground[0]->Enabled()) << "English is in use";
    EXPECT_FALSE(settings->chooseLanguageButtonBackground[2]->Enabled());
    // While the list is open, a press outside the panel leaves the popup open.
    Down({20, 940});
    // The same press is repeated at the end with the list closed, where it must close the popup.
    // Together the two show that the open list is what holds it.
    Up();
    Run(kSettle);
    ASSERT_TRUE(settings->IsShown());

    Press(settings->chooseLanguageButtons[2]);
    Run(kSettle);
    EXPECT_EQ(Localization::Language(), "de");
    std::vector<std::string> texts;
    // Gathers the texts of the whole popup, so one left in English anywhere would be found by the
    // search for "Settings" below.
    for (Text* text : settings->node().GetAllInChildren<Text>(true)) texts.push_back(text->GetText());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Einstellungen"), texts.end()) << "the title";
    // The key is looked up after the switch, so the expected word is the one for the new language.
    EXPECT_NE(std::find(texts.begin(), texts.end(), Localization::Get("Pause.Music")), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Settings"), texts.end());
    EXPECT_FALSE(settings->chooseLanguageContainer->node().ActiveSelf());
    // The button that opened the list is back in its opening state, although the list was closed
    // by a choice and not by that button.
    EXPECT_TRUE(settings->ListButtonOpens());
    // The setting keeps the language's name, "German", while Localization goes by the code "de".
    // It is checked in memory here and on disk in the next line.
    EXPECT_EQ(SharedAssets::GameSettings().CurrentLanguage(), "German");
    EXPECT_EQ(DataUtility::Load(GameConstants::GAME_SETTING, GameSettingRecord{}).CurrentLanguage, "German");
    Down({20, 940});
    Up();
    Run(kSettle);
    EXPECT_FALSE(settings->IsShown()) << "with the list closed, a press outside closes the popup again";
}

// The settings' rate button leads to the rating; five stars open the game's store page and keep it, fewer close it.
TEST_F(RouteMenuPopupsTest, FiveStarsOpenTheStorePageAndFewerCloseTheRating) {
    // Four and five are the two sides of the limit. Each pass builds its own popups and destroys
    // them at the end; otherwise the first pair would still answer the static route event in the
    // second pass.
    for (const int stars : {4, 5}) {
        SCOPED_TRACE(stars);
        SettingPopup* settings = nullptr;
        RatePopup* rate = nullptr;
        Node& holder = Holder([&](Node& h) {
            settings = &BuildSettingPopup(h);
            rate = &BuildRatePopup(h);
        });
        Run(0.1);
        SwitchRouteButton::switchRouteEvent.Invoke(Route::Setting);
        Run(kSettle);
        Press(settings->rateButton);
        Run(kSettle);
        ASSERT_TRUE(rate->IsShown());
        EXPECT_FALSE(settings->IsShown());
        // The last opened address belongs to the device and not to the popup, so the pass with
        // four stars checks that it has not changed, not that it is empty.
        const std::string before = Device::LastOpenedUrl();
        // Stars are numbered from 0: for four stars the one with index 3 is tapped, and that
        // single tap must set the whole rating.
        for (RateStarItemUI* star : rate->node().GetAllInChildren<RateStarItemUI>())
            if (star->Index() == stars - 1) Tap(*star->Get<UIRect>());
        Run(kSettle);
        EXPECT_EQ(rate->NumStar(), stars);
        Press(rate->rateButton);
        Run(kSettle);
        EXPECT_EQ(rate->IsShown(), stars == 5);
        EXPECT_EQ(Device::LastOpenedUrl(), stars == 5 ? rate->storePageUrl : before);
        EXPECT_NE(rate->storePageUrl.find(Device::AppIdentifier()), std::string::npos);
        Destroy(holder);
        Run(0.1);
    }
}

// The text is days, hours and minutes, with seconds dropped. From Wednesday 13:30 to the last
// second of Saturday is 3 days, 10 hours, 29 minutes and 59 seconds, hence "03:10:29". Half a
// minute before midnight already reads as zero, and Sunday at 00:00 starts again just under seven
// days.
TEST(WeeklyTaskCountdownTest, CountsDaysHoursAndMinutesToTheEndOfSaturday) {
    struct Case {
        DateTime now;
        const char* shown;
    };
    const Case cases[] = {
        {DateTime::FromCivil(2027, 3, 10, 13, 30), "03:10:29"},  // a Wednesday
        {DateTime::FromCivil(2027, 3, 13, 23, 59, 30), "00:00:00"},
        {DateTime::FromCivil(2027, 3, 14, 0, 0), "06:23:59"},  // Sunday starts a new week
    };
    for (const Case& c : cases) EXPECT_EQ(WeeklyTaskPopup::GetRemainingTime(c.now), c.shown) << c.now.ToIso();
}

// Two seconds after the popup wakes, and whether or not it is open, each task gets a row from the pool, one under
// the other, and the week's bar shows the share of the rewards already earned.
TEST_F(RouteMenuPopupsTest, TheWeeksRowsComeFromThePoolAndItsBarShowsTheEarnedRewards) {
    // The saved list holds optional records, so each one is wrapped to match; the arguments are
    // kind, goal, progress, reward and whether it is done.
    auto record = [](GameEnum::TaskType kind, float goal, float value, int reward, bool done) {
        return std::optional<WeeklyTaskRecord>(WeeklyTaskRecord{kind, goal, value, reward, done});
    };
    // Saved before the manager is created, so that it finds these tasks instead of a week of its
    // own. The rewards are 10, 20 and 30 and only the 20 is earned: 20 / 60 is the third expected
    // on the bar.
    DataUtility::Save(GameConstants::WEEKLY_TASKS, std::vector<std::optional<WeeklyTaskRecord>>{
                                                       record(GameEnum::TaskType::Uncrew, 100, 40, 10, false),
                                                       record(GameEnum::TaskType::CompleteLevel, 4, 4, 20, true),
                                                       record(GameEnum::TaskType::CompleteLevel, 0, 0, 30, false)});
    // The pools must exist before the popup asks them for its rows.
    Pools();
    auto& manager = SceneManager::CreateNode("GameTaskManager").Add<GameTaskManager>();
    WeeklyTaskPopup* weekly = nullptr;
    Holder([&](Node& h) { weekly = &BuildWeeklyTaskPopup(h, &manager); });
    // 1.9 seconds and then 0.6 more lie on either side of the two-second wait, so rows that come
    // too early fail as well as rows that come too late.
    Run(1.9);
    EXPECT_TRUE(weekly->Rows().empty());
    Run(0.6);
    ASSERT_EQ(weekly->Rows().size(), 3u);
    EXPECT_FALSE(weekly->IsShown());
    EXPECT_NEAR(weekly->progressBarFill->Value(), 1.f / 3, 1e-5);
    const float height = weekly->Rows()[0]->Container()->Size().y;
    for (int i = 0; i < 3; ++i) {
        TaskItemUI& row = *weekly->Rows()[i];
        EXPECT_EQ(row.Container()->node().Parent(), &weekly->taskContainer->node());
        // Rows start at 240 and go down by 1.1 times their height: at a height of 100 they stand
        // at 240, 130 and 20.
        EXPECT_FLOAT_EQ(row.Container()->node().LocalPosition().y, float(i) * -1.1f * height + 240);
        // Being done comes from the record and not from the numbers: the last task has 0 of 0 and
        // still shows its reward.
        EXPECT_EQ(row.doneTick->node().ActiveSelf(), i == 1);
        EXPECT_EQ(row.rewardContainer->node().ActiveSelf(), i != 1);
    }
    EXPECT_EQ(weekly->Rows()[0]->progressText->GetText(), "40/100");
    EXPECT_NEAR(weekly->Rows()[0]->progressBarFill->Value(), 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(weekly->Rows()[2]->progressBarFill->Value(), 0) << "a goal of 0 shows no progress";
    EXPECT_EQ(weekly->remainingTime->GetText(), WeeklyTaskPopup::GetRemainingTime(Time::Wall()));

    // Opened, each row reads its description half a second later; a task that finishes swaps its reward for a tick.
    MenuScreen::switchRouteEvent.Invoke(Route::WeeklyTask);
    Run(0.7);
    EXPECT_EQ(weekly->Rows()[0]->localizedDescriptionText->node().Get<Text>()->GetText(), "Unscrew 100 screws");
    // 40 + 60 reaches the goal of 100. No frame runs before the checks, so the row has to change
    // within this call.
    manager.Tasks()[0]->MakeProgress(60);
    EXPECT_TRUE(weekly->Rows()[0]->doneTick->node().ActiveSelf());
    EXPECT_FALSE(weekly->Rows()[0]->rewardContainer->node().ActiveSelf());
}

// A manager without tasks has a reward total of 0. The share must be a plain 0 and not the result
// of dividing by it, which would not compare equal.
TEST(WeeklyTaskShareTest, RewardsThatAddUpToNothingShowNoShare) {
    EXPECT_FLOAT_EQ(WeeklyTaskPopup::RewardShare(GameTaskManager{}), 0);
}

}  // namespace

namespace {

// The dim counts the popups beside it, not whatever else the canvas holds next to their holder (the counters).
TEST_F(RouteMenuPopupsTest, TheDimGoesWithTheLastPopupWhateverStandsBesideTheHolder) {
    // Two more nodes stand beside the holder and stay active throughout. If the dim counted them
    // as popups, it would remain after the notice had closed.
    NotificationPopup* notice = nullptr;
    Node& holder = Holder([&](Node& h) { notice = &BuildNotificationPopup(h); });
    UIRect::Create(canvas->node(), "Counters");
    UIRect::Create(canvas->node(), "CoinFlight");
    Run(0.1);
    // The dim is looked up by its path in the holder, which has to match the names the fixture
    // gives those nodes.
    const Node& dim = *holder.Find("FadeBackground/Dim");
    UserLivesUI::switchRouteEvent.Invoke(Route::Notification);
    Run(kSettle);
    EXPECT_TRUE(dim.ActiveSelf());
    Press(notice->okButton);
    Run(kSettle);
    EXPECT_FALSE(notice->IsShown());
    EXPECT_FALSE(dim.ActiveSelf());
}

}  // namespace
