// The gameplay HUD: no buttons on the first level, the replay button from the first touch, the remove-ads offer by
// the interstitials watched, the red flash and its one warning sound, the timer's own warning glow, and the hard-level
// intro.

#include "Kit/Ads/AdsState.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "LevelViewsFixture.h"
#include "Monetization/Analytics/UserInfo.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/GameplayHud/GameplayHudView.h"
#include "Scripts/UI/Route/TopBarGameplayUI.h"

using namespace level_views_test;

namespace {

class GameplayHudTest : public LevelViewsTest {
protected:
    GameplayHudView& Hud() {
        EventManager::DoFireShowViewEvent({Views::GameplayHud});
        return View<GameplayHudView>(Views::GameplayHud);
    }
    const GameplayHudViewRefs& Refs() { return *Hud().Get<GameplayHudViewRefs>(); }
    static bool Shown(const Node* node) { return node && node->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const Handle<T>& part) {
        return part && part->node().ActiveInHierarchy();
    }
};

}  // namespace

// The first level teaches the drag alone: no pause, replay or booster bar; the level after has all three, and its
// replay button waits for the first touch.
TEST_F(GameplayHudTest, TheFirstLevelHasNoButtonsAndReplayWaitsForTheFirstTouch) {
    for (int level : {1, 2}) {
        OnLevel(level);
        Hud();
        LevelLoader::startLevelEvent.Invoke();
        LevelLoader::setLevelNumberEvent.Invoke();
        EventManager::DoFireLevelLoaded();
        Run(0.1);
        const bool shown = level != 1;
        EXPECT_EQ(Shown(Refs().pauseButton), shown) << level;
        EXPECT_EQ(Shown(Refs().replayButton), shown) << level;
        EXPECT_EQ(Shown(Refs().boosterButtons.Get()), shown) << level;
        EXPECT_EQ(Refs().localizedLevelText->GetText(), fmt::format("Level {}", level));
        if (!shown) continue;
        EXPECT_FALSE(Refs().replayButton->IsInteractable());
        EventManager::DoFireStartLevel();
        EXPECT_TRUE(Refs().replayButton->IsInteractable());
    }
}

// The offer shows at the first level load with enough interstitials, then after every fifth further one; removed
// adverts or a level below the advert start level leave it, and the stored count, alone.
TEST_F(GameplayHudTest, TheRemoveAdsOfferFollowsTheInterstitialsWatched) {
    RemoteConfig::ad_start_level = 2;
    RemoteConfig::removeAdsOfferAfterInter = 2;
    RemoteConfig::removeAdsOfferAfterInterInterval = 5;
    const struct {
        int level, watched, stored;
        bool removed;
        int storedAfter;
    } kCases[] = {
        {3, 1, -1, false, -1}, {3, 2, -1, false, 2},  {3, 6, 2, false, 2},
        {3, 7, 2, false, 7},   {1, 9, -1, false, -1}, {3, 9, -1, true, -1},
    };
    GameplayHudView& hud = Hud();
    for (const auto& c : kCases) {
        UserData::SetCurrentLevel(c.level);
        UserInfo::SetWatchedInterstitialCount(c.watched);
        if (c.stored < 0)
            Preferences::DeleteKey(GameplayHudView::REMOVE_ADS_OFFER_LAST_SHOWN);
        else
            Preferences::SetInt(GameplayHudView::REMOVE_ADS_OFFER_LAST_SHOWN, c.stored);
        AdsState::SetRemoveAds(c.removed);
        std::vector<Views> asked;
        EventManager::OnShowView +=
            {&listener, "asked", [&asked](const UIViewDataModel& m) { asked.push_back(m.ViewId); }};
        hud.HandleLevelLoaded();
        EventManager::OnShowView -= HandlerKey(&listener, "asked");
        const bool offered = c.storedAfter != c.stored;
        EXPECT_EQ(asked, offered ? std::vector<Views>{Views::RemoveAds} : std::vector<Views>{})
            << c.level << " " << c.watched << " " << c.stored;
        EXPECT_EQ(Preferences::GetInt(GameplayHudView::REMOVE_ADS_OFFER_LAST_SHOWN, -1), c.storedAfter);
    }
}

// Each warning beat flashes the red glow up and back to nothing; the warning sound goes with the first of a level
// only, and a new level may sound it again.
TEST_F(GameplayHudTest, TheRedFlashComesBackToNothingAndTheSoundOncePerLevel) {
    GameplayHudView& hud = Hud();
    CanvasGroup& glow = *Refs().canvasGroupRedAleart;
    EventManager::DoFireTimerRedBeep();
    EXPECT_TRUE(hud.IsPlayedOnce());
    Run(Refs().duration);
    EXPECT_NEAR(glow.alpha, 1, 0.05f);
    Run(Refs().duration + 0.05f);
    EXPECT_FLOAT_EQ(glow.alpha, 0);
    EventManager::DoFireTimerRedBeep();
    EXPECT_TRUE(hud.IsPlayedOnce());
    EventManager::DoFireLevelLoaded();
    EXPECT_FALSE(hud.IsPlayedOnce());
}

// The timer's last seconds flash its own red glow, apart from the screen's: up, back, and clear at the end.
TEST_F(GameplayHudTest, TheTimerWarningFlashesTheTimersRedGlowAndEndsClear) {
    const TopBarGameplayUI& warning = *Hud().Get<TopBarGameplayUI>();
    ASSERT_TRUE(warning.canvasGroupTimer);
    const CanvasGroup& glow = *warning.canvasGroupTimer;
    Run(0.1);
    EXPECT_FLOAT_EQ(glow.alpha, 0);
    EventManager::DoFireTimerRedWarn();
    Run(warning.duration);
    EXPECT_NEAR(glow.alpha, 1, 0.05f);
    EXPECT_FLOAT_EQ(Refs().canvasGroupRedAleart->alpha, 0) << "the screen's alert waits for its own beat";
    Run(warning.duration + 0.05f);
    EXPECT_FLOAT_EQ(glow.alpha, 0);
}

// A normal level plays no intro. A hard one shows its header for the whole level and its banner after the delay,
// which drops in, shows its icon and caption, and goes with the overlay.
TEST_F(GameplayHudTest, AHardLevelShowsItsHeaderAndPlaysItsBannerOnce) {
    difficulty.levelDifficulties = {GameEnum::LevelDifficulty::Normal, GameEnum::LevelDifficulty::Hard};
    Hud();
    UserData::SetCurrentLevel(1);
    EventManager::DoFireLoadTransitionComplete();
    Run(0.1);
    EXPECT_FALSE(Shown(Refs().levelIntro.Get()));
    EXPECT_FALSE(Shown(Refs().objHeaderHard.Get()));

    UserData::SetCurrentLevel(2);
    EventManager::DoFireLoadTransitionComplete();
    Run(0.1);
    EXPECT_TRUE(Shown(Refs().levelIntro.Get()));
    EXPECT_TRUE(Shown(Refs().objHeaderHard.Get()));
    EXPECT_FALSE(Shown(Refs().objHeaderVeryHard.Get()));
    EXPECT_FALSE(Shown(Refs().rectBanner));
    Run(Refs().introDelay + GameplayHudView::kBannerInSeconds + GameplayHudView::kSlideSeconds);
    EXPECT_TRUE(Shown(Refs().rectBanner));
    EXPECT_TRUE(Shown(Refs().txtBar));
    EXPECT_EQ(Refs().txtBar->GetText(), "HARD LEVEL");
    Run(Refs().bannerStayDur + GameplayHudView::kBannerOutSeconds + GameplayHudView::kOverlayFadeSeconds + 0.1f);
    EXPECT_FALSE(Shown(Refs().levelIntro.Get()));
    EXPECT_TRUE(Shown(Refs().objHeaderHard.Get())) << "the header stays for the level";
}
