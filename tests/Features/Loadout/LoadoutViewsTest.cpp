// The loadout, streak and replay-with-loadout views over the real loadout controller, driven by taps: the streak bar
// catching up with the running streak, the booster toggles (locked, none left, unlimited), and buttons that act
// once however fast they are tapped.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Features/Lives/LivesController.h"
#include "Features/Loadout/LoadoutBoosterItemUI.h"
#include "Features/Loadout/LoadoutController.h"
#include "Features/Loadout/LoadoutGameplayView.h"
#include "Features/Loadout/LoadoutLayout.h"
#include "Features/Loadout/LoadoutView.h"
#include "Features/Loadout/StreakIcon.h"
#include "Features/Loadout/StreakRewards.h"
#include "Features/Loadout/StreakView.h"
#include "Features/Navigation/RoadHome.h"
#include "Features/ViewsFixture.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UITestSupport.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LoadoutPrefs.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/KitViews/BoosterView.h"
#include "Scripts/UI/KitViews/BoosterViewLayout.h"
#include "Theme/ProgressBar.h"

namespace {

using BoosterType = GameEnum::BoosterType;

// Each test opens views through the real controller and then looks at three things: what the bound
// view shows, what was stored, and how often each watched event fired. The helpers taking a view
// or refs dereference the bound view without a check, so the view must have been opened first.
class LoadoutViewsTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterLoadoutViews();
        RegisterBoosterView();
        // The tests' expected numbers rest on these levels. The level 16 set below is past the
        // loadout (11) and the streak (15) but short of the second booster (22), so one booster is
        // open and LoadoutRocket is locked.
        RemoteConfig::loadOutStartLevel = 11;
        RemoteConfig::streakStartLevel = 15;
        RemoteConfig::loadOutBoosterStartLevels = {11, 22};
        SceneManager::CreateNode("Loadout").Add<LoadoutController>();
        SetLevel(16);
        StepFrames(1);
        for (const char* name : {"play", "replay", "home", "cancel", "resume", "lives"}) heard[name] = 0;
        EventManager::OnLoadOutPlayBtnClicked += {&listener, "play", [this] { ++heard["play"]; }};
        EventManager::OnReplayLevel += {&listener, "replay", [this] { ++heard["replay"]; }};
        EventManager::OnGotoHome += {&listener, "home", [this] { ++heard["home"]; }};
        EventManager::OnLevelReviveCancel += {&listener, "cancel", [this] { ++heard["cancel"]; }};
        EventManager::OnResumeGame += {&listener, "resume", [this] { ++heard["resume"]; }};
        // This event carries whichever currency changed, so the handler filters; a coin update
        // must not count as a life update.
        EventManager::OnUpdateCurrency += {&listener, "lives", [this](Currency c) {
                                               if (c == Currency::Lives) ++heard["lives"];
                                           }};
    }

    static void SetLevel(int level) {
        UserData::SetCurrentLevel(level);
        // The shared level variable is loaded again after the write, so that code reading it gets
        // the new number and not the one it held before.
        SharedAssets::CurrentLevel().Load();
    }
    // Changes one slot and keeps the rest: the saved record is loaded, its counts are copied, the
    // slot is changed and the whole set is put back and saved. The enum's value is the index.
    static void SetCount(BoosterType type, int count) {
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        // `counts` is a copy; a change to it reaches the record only through SetBoosterQuantities.
        auto counts = resources.userResources.BoosterQuantities();
        counts[size_t(type)] = count;
        resources.userResources.SetBoosterQuantities(counts);
        resources.Save();
    }
    // Reads through an observer of its own, freshly loaded, so the answer is what was saved and
    // not what the shared observer holds in memory.
    static int Count(BoosterType type) {
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().BoosterQuantities()[size_t(type)];
    }
    // Goes through pointer input at the button's centre, unlike the tests that call a click
    // handler directly. The layout is rebuilt first because the centre is computed from the rect.
    // The ASSERT ends only this helper, so the calling test runs on after a missing button.
    static void Tap(const Handle<Button>& button) {
        ASSERT_TRUE(button);
        UI::RebuildLayout();
        ui_test::Tap(ui_test::CentreOf(*button->node().Get<UIRect>()));
        StepFrames(1);
    }
    /// The loadout view's booster item of that type.
    LoadoutBoosterItemUI& Item(Views view, BoosterType type) {
        for (LoadoutBoosterItemUI* item :
             controller->BoundView(view)->node().GetAllInChildren<LoadoutBoosterItemUI>(true))
            if (item->boosterType == type) return *item;
        // A reference cannot stand for "not found", so a missing item ends the test with an
        // exception, which the test framework reports as a failure.
        throw std::runtime_error("no such item");
    }
    // Asks the controller anew on each call, so a test that hides and reopens the view reads the
    // one bound now.
    const LoadoutViewRefs& Refs() { return *controller->BoundView(Views::Loadout)->Get<LoadoutViewRefs>(); }
    // A missing label yields "(none)", so a comparison fails with a readable message instead of
    // dereferencing an empty handle.
    static std::string TextOf(const Handle<Text>& text) { return text ? text->GetText() : "(none)"; }
    // False covers both an absent node and an inactive one, including a node whose parent is
    // inactive.
    static bool Shown(const Node* node) { return node && node->ActiveInHierarchy(); }

    Tracked listener;
    std::map<std::string, int> heard;
};

}  // namespace

// Opening the loadout is when the shown streak catches up: stored at once, the bar then fills to it, pulses, and
// swaps the reward's picture unless the new streak is 1 (streaks 0 and 1 give the same first reward).
TEST_F(LoadoutViewsTest, TheStreakBarCatchesUpWithTheRunningStreak) {
    // `shown` is the streak stored before opening and `running` the one to catch up with; `before`
    // and `after` are the bar's texts on either side of the fill.
    struct Case {
        int shown, running;
        const char* before;
        const char* after;
        bool swaps;
    };
    for (const Case& c : std::vector<Case>{{2, 3, "2/5", "3/5", true},
                                           {0, 1, "0/5", "1/5", false},
                                           {4, 4, "4/5", "4/5", false},
                                           {5, 0, "5/5", "0/5", true},
                                           // Out of the bar's range, as a damaged file may hold them.
                                           {99, 99, "5/5", "5/5", false},
                                           {-3, 2, "0/5", "2/5", true}}) {
        SCOPED_TRACE(fmt::format("{} -> {}", c.shown, c.running));
        EventManager::DoFireHideAllViewsEvent();
        // Both streaks are set while the view is hidden, since opening is the moment they are
        // compared.
        LoadoutPrefs::SetStreak(c.shown);
        LoadoutPrefs::SetNewStreak(c.running);
        Open<LoadoutView>(Views::Loadout);  // half a second: the fill has not started
        EXPECT_EQ(LoadoutPrefs::Streak(), c.running) << "stored as the view opens";
        EXPECT_EQ(TextOf(Refs().streakText), c.before);
        // Only the display is clamped. For {99, 99} the bar is at 5 / 5 = 1 while the stored
        // streak is still expected to be 99; for {-3, 2} it starts at 0 and ends at 2 / 5 = 0.4.
        EXPECT_NEAR(Refs().streakBar->Value(), std::clamp(c.shown, 0, 5) / 5.f, 1e-4);
        RunFor(0.65);  // the fill is done and the swap under way
        EXPECT_EQ(TextOf(Refs().streakText), c.after);
        EXPECT_NEAR(Refs().streakBar->Value(), std::clamp(c.running, 0, 5) / 5.f, 1e-4);
        // The swap is seen through the icon's scale: below 0.99 it is under way. A second later it
        // must be back at exactly 1 in every row, swapped or not.
        const float iconScale = Refs().streakIcon->icon->node().LocalScale().x;
        EXPECT_EQ(iconScale < 0.99f, c.swaps) << iconScale;
        RunFor(1);
        EXPECT_FLOAT_EQ(Refs().streakIcon->icon->node().LocalScale().x, 1);
        EXPECT_TRUE(Shown(&Refs().InfoButton->node()));
        EXPECT_FALSE(Shown(Refs().DisabledStreakOverlay.Get()));
    }
    // Opened again, the bar stands at the stored streak at once; left mid-animation, nothing is replayed.
    EventManager::DoFireHideAllViewsEvent();
    LoadoutPrefs::SetNewStreak(2);
    Open<LoadoutView>(Views::Loadout);
    EventManager::DoFireHideAllViewsEvent();
    Open<LoadoutView>(Views::Loadout);
    EXPECT_EQ(TextOf(Refs().streakText), "2/5");
    EXPECT_FLOAT_EQ(Refs().streakText->node().LocalScale().x, 1);
}

TEST_F(LoadoutViewsTest, BeforeItsLevelTheStreakIsLockedAndTheBarStays) {
    // Level 12 lies between the loadout's 11 and the streak's 15, so the view opens with its
    // streak part locked. The streaks 1 and 3 differ, so a wrongly made catch-up would show as a
    // stored 3.
    SetLevel(12);
    LoadoutPrefs::SetStreak(1);
    LoadoutPrefs::SetNewStreak(3);
    Open<LoadoutView>(Views::Loadout);
    EXPECT_TRUE(Shown(Refs().DisabledStreakOverlay.Get()));
    EXPECT_EQ(TextOf(Refs().DisabledStreakText), "Unlock Level 15");
    EXPECT_FALSE(Shown(&Refs().InfoButton->node()));
    EXPECT_EQ(LoadoutPrefs::Streak(), 1) << "the running streak is caught up only while the streak is on";
    EXPECT_EQ(TextOf(Refs().Title), "LEVEL 12");
}

// A tap on a booster: a locked one says from which level; one with none left opens the buy view on it (shown first,
// so that it hears which booster); one in stock, or with unlimited use even at a count of 0, toggles the selection.
TEST_F(LoadoutViewsTest, ATapOnABoosterTogglesItOrOffersIt) {
    // `toggles` tells whether the tap is expected to select the booster; a null `badge` means that
    // no quantity badge may be shown at all.
    struct Case {
        const char* name;
        int level;
        BoosterType type;
        int count;
        bool unlimited;
        bool toggles;
        const char* badge;
    };
    // The locked row has 3 in stock on purpose: at level 20, below 22, the lock must win over the
    // stock.
    for (const Case& c : std::vector<Case>{
             {"in stock", 16, BoosterType::LoadoutTime, 2, false, true, "2"},
             {"none left", 16, BoosterType::LoadoutTime, 0, false, false, nullptr},
             {"unlimited with none left", 16, BoosterType::LoadoutTime, 0, true, true, "01:30"},
             {"locked", 20, BoosterType::LoadoutRocket, 3, false, false, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        EventManager::DoFireHideAllViewsEvent();
        SetLevel(c.level);
        SetCount(c.type, c.count);
        Constants::InfiniteBoosters(EnumName(c.type), c.unlimited);
        // The end date is set in every row, so the flag above alone decides whether use is
        // unlimited. The 90.5 seconds ahead are to read as 01:30 on the badge once the view is
        // open.
        Constants::SetInfiniteBoostersEndDate(EnumName(c.type), Time::Wall().AddSeconds(90.5));
        Open<LoadoutView>(Views::Loadout);
        LoadoutBoosterItemUI& item = Item(Views::Loadout, c.type);
        if (c.badge) {
            EXPECT_EQ(TextOf(item.quantityText), c.badge);
        }
        EXPECT_EQ(Shown(item.quantityTextContainer ? &item.quantityTextContainer->node() : nullptr),
                  c.badge != nullptr);

        Tap(item.useBoosterButton);
        // This event returns an answer, so the selection is asked for independently of the tick
        // that the item draws.
        EXPECT_EQ(EventManager::DoFireIsLoadoutBoosterActive(c.type), c.toggles);
        EXPECT_EQ(Shown(item.selectedTick.Get()), c.toggles);
        // Only an unlocked booster that cannot be selected is offered for sale. With none left at
        // level 16 the unlock level is reached, so the buy view opens; the locked row stops at 20
        // >= 22 and gets none.
        const bool offered = !c.toggles && c.level >= item.levelToUnlock;
        EXPECT_EQ(IsOpen(Views::Booster), offered);
        if (offered) {
            EXPECT_EQ(dynamic_cast<BoosterView*>(controller->BoundView(Views::Booster))->OfferedBooster(), c.type);
            EventManager::DoFireHideViewEvent(Views::Booster);
        }
        if (item.IsLocked()) {
            EXPECT_EQ(TextOf(item.levelToUnlockText), "Level 22");
            EXPECT_TRUE(Shown(item.unlocksAtPanel.Get()));
            EXPECT_EQ(TextOf(item.unlocksAtPanelText), "Unlocks at Level 22");
        }
        if (c.toggles) {
            Tap(item.useBoosterButton);
            EXPECT_FALSE(EventManager::DoFireIsLoadoutBoosterActive(c.type)) << "a second tap takes it out";
        }
    }
}

// The "+" opens the buy view on the booster; a purchase there raises the booster's count on the item at once.
TEST_F(LoadoutViewsTest, TheAddButtonOffersTheBoosterAndAPurchaseShowsAtOnce) {
    SetCount(BoosterType::LoadoutTime, 0);
    // Works on the shared record that SetCount has just loaded, so this save keeps the count of 0
    // beside the coins.
    UserResourcesObserver::Shared().userResources.coinQuantity = 1000;
    UserResourcesObserver::Shared().Save();
    Open<LoadoutView>(Views::Loadout);
    LoadoutBoosterItemUI& item = Item(Views::Loadout, BoosterType::LoadoutTime);
    Tap(item.addButton);
    ASSERT_TRUE(IsOpen(Views::Booster));
    auto& booster = *dynamic_cast<BoosterView*>(controller->BoundView(Views::Booster));
    EXPECT_EQ(booster.OfferedBooster(), BoosterType::LoadoutTime);
    RunFor(kSettleSeconds);
    // `item` was found before the purchase and the loadout is not reopened, so the checks below
    // prove that the item updates in place: the count appears and the "+" gives way to it.
    booster.GetWithCoin();
    EXPECT_EQ(Count(BoosterType::LoadoutTime), 1);
    EXPECT_EQ(TextOf(item.quantityText), "1");
    EXPECT_TRUE(item.quantityTextContainer->node().ActiveInHierarchy());
    EXPECT_FALSE(item.addButtonRT->node().ActiveInHierarchy());
}

// Play, info and close: each leaves the view once, and a second tap in its wake does nothing.
TEST_F(LoadoutViewsTest, ButtonsActOnceHoweverFastTheyAreTapped) {
    auto& loadout = Open<LoadoutView>(Views::Loadout);
    // The two calls come with no frame between them, so the second must be refused by the view's
    // own state; a hidden button or a later frame cannot be what stops it.
    loadout.OnPlayClicked();
    loadout.OnPlayClicked();
    EXPECT_EQ(heard["play"], 1);
    EXPECT_FALSE(IsOpen(Views::Loadout));

    Open<LoadoutView>(Views::Loadout);
    Tap(Refs().InfoButton);
    EXPECT_TRUE(IsOpen(Views::Streak));
    EXPECT_FALSE(IsOpen(Views::Loadout));
    auto& streak = *dynamic_cast<StreakView*>(controller->BoundView(Views::Streak));
    RunFor(kSettleSeconds);
    streak.OnCloseClicked();
    streak.OnCloseClicked();
    EXPECT_TRUE(IsOpen(Views::Loadout));
    EXPECT_FALSE(IsOpen(Views::Streak));
    // Reopening must let the view act again. The count of 2 below is a running total: one play
    // from the loadout and one from here, with the repeated call adding none.
    Open<StreakView>(Views::Streak).OnPlayClicked();
    streak.OnPlayClicked();
    EXPECT_EQ(heard["play"], 2);
}

TEST_F(LoadoutViewsTest, TheStreakViewLightsOnlyTheShownStep) {
    LoadoutPrefs::SetStreak(3);
    Open<StreakView>(Views::Streak);
    const auto& refs = *controller->BoundView(Views::Streak)->Get<StreakViewRefs>();
    // Must hold before the loop, which expects five steps numbered from 1. The stored streak 3 is
    // therefore index 2, the only one in the active colour.
    ASSERT_EQ(refs.StreakInfo.size(), 5u);
    for (size_t i = 0; i < refs.StreakInfo.size(); ++i) {
        EXPECT_EQ(TextOf(refs.StreakInfo[i].Text), std::to_string(i + 1));
        EXPECT_EQ(refs.StreakInfo[i].Img->color, i == 2 ? refs.ActiveColor : refs.InactiveColor) << i;
    }
}

// The replay after a loss: the life mark unless lives are infinite; Play replays in place once and lets the level
// run; the close goes home once.
TEST_F(LoadoutViewsTest, TheReplayViewReplaysOrGoesHomeOnce) {
    auto& view = Open<LoadoutGameplayView>(Views::LoadoutGameplay);
    const auto& refs = *view.Get<LoadoutGameplayViewRefs>();
    EXPECT_TRUE(Shown(refs.liveMinusOne.Get()));
    EXPECT_EQ(TextOf(refs.Title), "LEVEL 16");
    view.Replay();
    view.Replay();
    // Comparing the four counts as one vector shows them all on a failure. Each must be 1 after
    // two calls: the revive is cancelled, the lives are updated, the level is replayed and the
    // game resumes.
    EXPECT_EQ((std::vector{heard["cancel"], heard["lives"], heard["replay"], heard["resume"]}),
              (std::vector{1, 1, 1, 1}));
    EXPECT_FALSE(IsOpen(Views::LoadoutGameplay));
    EXPECT_TRUE(GamePersistentVariable::isPendingReplay);

    Open<LoadoutGameplayView>(Views::LoadoutGameplay);
    view.GoHome();
    view.GoHome();
    EXPECT_EQ(heard["home"], 1);
    // The home event is heard at once, but the view's closing and the road home are checked only
    // after this half second.
    RunFor(0.5);
    EXPECT_FALSE(IsOpen(Views::LoadoutGameplay));
    EXPECT_FALSE(RoadHome::IsUnderWay()) << "the road home ran to its end";

    // The controller is created and stepped before the purchase event so that it can hear it, and
    // the view is opened last, so that it shows itself with lives already infinite.
    SceneManager::CreateNode("Lives").Add<LivesController>();
    StepFrames(1);
    EventManager::DoFirePurchasedInfiniteLivesEvent(600);
    Open<LoadoutGameplayView>(Views::LoadoutGameplay);
    EXPECT_FALSE(Shown(refs.liveMinusOne.Get())) << "no life is at stake";
}

TEST(StreakRewardsTable, TheShippedTableHasAnEntryPerStreakAndFaultsAreNamed) {
    // No fixture runs for this test, so it sets the asset roots itself before the shipped table is
    // read.
    Assets::SetRoots(Assets::DefaultRoot(""));
    EXPECT_THAT(StreakRewards::Check(StreakRewards::Shipped(), 5, "Data/StreakRewards.json"), ::testing::IsEmpty());
    ASSERT_EQ(StreakRewards::Shipped().StreakRewardData().size(), 5u);

    StreakRewards faulty;
    // The first entry has a booster of the wrong kind, the second an unknown icon and a count of
    // 0, the third no rewards, and the table is two entries short of 5.
    faulty._streakRewardData = {{"one", "clock", {{BoosterType::Hammer, 1}}},
                                {"two", "nothing-here", {{BoosterType::LoadoutRocket, 0}}},
                                {"three", "rocket", {}}};
    // ElementsAre fixes number and order: the fault of the whole table comes first, then those of
    // each entry by index. The check must therefore go on after a fault and report both of the
    // second entry's.
    EXPECT_THAT(StreakRewards::Check(faulty, 5, "F.json"),
                ::testing::ElementsAre("F.json: _streakRewardData: holds 3 entries; streaks 1 to 5 need one each",
                                       "F.json: _streakRewardData[0].BoosterRewards[0].BoosterType: Hammer is no "
                                       "loadout booster",
                                       "F.json: _streakRewardData[1].Icon: no icon \"nothing-here\"",
                                       "F.json: _streakRewardData[1].BoosterRewards[0].BoosterCount: must be 1 or more",
                                       "F.json: _streakRewardData[2].BoosterRewards: gives nothing"));
}
