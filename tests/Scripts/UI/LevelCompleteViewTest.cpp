// The level-complete popup: the counter's advance half a second after the win, the coins two seconds after the tap
// and paid once whichever way on is taken, the road on by the menu start level, and the way home.

#include "Features/Navigation/RoadHome.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "LevelViewsFixture.h"
#include "Platform/UI/Button.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/LevelComplete/LevelCompleteView.h"
#include "Scripts/UI/LevelComplete/LevelCompleteViewRefs.h"
#include "Scripts/Utility/DataUtility.h"

using namespace level_views_test;

namespace {

class LevelCompleteTest : public LevelViewsTest {
protected:
    LevelCompleteView& Popup() const { return View<LevelCompleteView>(Views::LevelComplete); }
    const LevelCompleteViewRefs& Refs() const { return *Popup().Get<LevelCompleteViewRefs>(); }
    bool Shown(const Handle<Button>& button) const { return button && button->node().ActiveInHierarchy(); }
    void Tap(const Handle<Button>& button) { button->Click(); }
};

}  // namespace

// At level 1 only Continue is offered, at once. The counter advances at 0.5 s; Continue flies the coins in and pays
// them 2 s later, once however often it is tapped; the next level loads in place and the popup closes a second on.
TEST_F(LevelCompleteTest, ContinuePaysOnceTwoSecondsAfterTheTapAndLoadsTheNextLevel) {
    OnLevel(1);
    Win();
    EXPECT_FALSE(Shown(Refs().rewardMulitplierButton));
    EXPECT_TRUE(Shown(Refs().continueButton));
    Run(0.45);
    EXPECT_EQ(UserData::CurrentLevel(), 1);
    Run(0.1);
    EXPECT_EQ(UserData::CurrentLevel(), 2);
    EXPECT_FALSE(DataUtility::Load("is_first_win_level_1", true)) << "the first win is reported once";
    Run(1);

    Tap(Refs().continueButton);
    Tap(Refs().continueButton);
    EXPECT_FALSE(Refs().continueButton->IsInteractable());
    Run(1.95);
    EXPECT_FLOAT_EQ(Coins(), 400);
    EXPECT_TRUE(wentTo.empty());
    Run(0.1);
    EXPECT_FLOAT_EQ(Coins(), 440);
    EXPECT_EQ(earned, std::vector<std::string>{"40 Level_Success Free"});
    EXPECT_EQ(wentTo, std::vector<int>{2});
    EXPECT_TRUE(IsOpen(Views::LevelComplete));
    Run(1.05);
    EXPECT_FALSE(IsOpen(Views::LevelComplete));
    Run(3);
    EXPECT_FLOAT_EQ(Coins(), 440);
    EXPECT_EQ(UserData::CurrentLevel(), 2);
}

// The road on is the next level in place up to the menu start level, and the menu strictly past it.
TEST_F(LevelCompleteTest, PastTheMenuStartLevelTheGameGoesHome) {
    RemoteConfig::menuStartLevel = 5;
    const struct {
        int won;
        bool home;
    } kCases[] = {{4, false}, {5, true}};
    for (const auto& c : kCases) {
        wentTo.clear();
        OnLevel(c.won);
        Win();
        Run(2.5);  // Continue appears 2 s after the popup when the doubled reward is offered
        ASSERT_TRUE(Shown(Refs().continueButton)) << c.won;
        Tap(Refs().continueButton);
        Run(2.05);
        EXPECT_EQ(RoadHome::IsUnderWay(), c.home) << c.won;
        EXPECT_EQ(wentTo, c.home ? std::vector<int>{} : std::vector<int>{c.won + 1}) << c.won;
        Run(1.5);
        EXPECT_FALSE(IsOpen(Views::LevelComplete)) << c.won;
    }
}

// From the doubled reward's level on, Continue waits 2 s. A successful advert pays twice the coins once and locks
// Continue; an interstitial never follows it.
TEST_F(LevelCompleteTest, TheDoubledRewardPaysTwiceTheCoinsAndLocksContinue) {
    Started();
    Time::ShiftWall(100);
    OnLevel(3);
    Win();
    EXPECT_TRUE(Shown(Refs().rewardMulitplierButton));
    EXPECT_FALSE(Shown(Refs().continueButton));
    Run(1.9);
    EXPECT_FALSE(Shown(Refs().continueButton));
    Run(0.2);
    EXPECT_TRUE(Shown(Refs().continueButton));

    Tap(Refs().rewardMulitplierButton);
    for (int frame = 0; frame < 360 && !Popup().IsLocked(); ++frame) Run(kFrame);
    ASSERT_TRUE(Popup().IsLocked()) << "the advert's success locks the popup";
    Run(0.5);
    AdvertSdkStandIn::CloseShowing();
    Tap(Refs().continueButton);
    Run(1.4);
    EXPECT_FLOAT_EQ(Coins(), 400);
    Run(0.15);
    EXPECT_FLOAT_EQ(Coins(), 480);
    EXPECT_EQ(earned, std::vector<std::string>{"80 Level_Success Rewarded"});
    EXPECT_EQ(wentTo, std::vector<int>{4});
    EXPECT_TRUE(ads->CanShowInterstitial()) << "no interstitial after a doubled reward";
    Run(3);
    EXPECT_FLOAT_EQ(Coins(), 480);
}

// Continue taken while the advert is up pays the plain coins; the advert's late success then pays nothing.
TEST_F(LevelCompleteTest, AnAdvertThatAnswersAfterContinuePaysNothing) {
    Started();
    Time::ShiftWall(100);
    OnLevel(3);
    Win();
    Run(2.5);
    Tap(Refs().rewardMulitplierButton);
    EXPECT_FALSE(Popup().IsLocked()) << "an advert may never answer: asking for it locks nothing";
    Tap(Refs().continueButton);
    Run(3.5);
    AdvertSdkStandIn::CloseShowing();
    Run(3);
    EXPECT_FLOAT_EQ(Coins(), 440);
    EXPECT_EQ(earned, std::vector<std::string>{"40 Level_Success Free"});
}

// Leaving the app within the 2 s pays the coins at once, and the payout does not come again.
TEST_F(LevelCompleteTest, CoinsPendingWhenTheAppIsLeftArePaidOnce) {
    OnLevel(1);
    Win();
    Run(1.5);
    Tap(Refs().continueButton);
    Run(0.5);
    EXPECT_EQ(CoinLedger::PendingCount(), 1);
    CoinLedger::SettleAll();
    EXPECT_FLOAT_EQ(Coins(), 440);
    Run(2);
    EXPECT_FLOAT_EQ(Coins(), 440);
}

// The way home pays nothing, still counts the win, and ends as every road home does: the level scene gone, no view
// of the level open or listening, Continue locked.
TEST_F(LevelCompleteTest, TheWayHomeIsTheRoadHome) {
    EventManager::DoFireShowViewEvent({Views::GameplayHud});
    OnLevel(1);
    Win();
    Run(0.35);  // the popup has settled, the counter not yet advanced
    EXPECT_EQ(UserData::CurrentLevel(), 1);
    Tap(Refs().returnHomeButton);
    EXPECT_EQ(UserData::CurrentLevel(), 2) << "the win counts when the popup goes early";
    EXPECT_TRUE(RoadHome::IsUnderWay());
    EXPECT_FALSE(Refs().continueButton->IsInteractable());
    Run(0.5);
    EXPECT_EQ(SceneManager::ByName(GameConstants::GAME_SCENE), nullptr);
    EXPECT_FALSE(IsOpen(Views::LevelComplete));
    EXPECT_FALSE(IsOpen(Views::GameplayHud));
    GameStateWin::winLevelEvent.Invoke();
    Run(3);
    EXPECT_EQ(UserData::CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(Coins(), 400);
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(wentTo.empty());
}
