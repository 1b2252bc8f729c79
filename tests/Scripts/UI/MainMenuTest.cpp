/*
 * Shows the home screen at chosen player levels and compares what is visible, what is written and
 * what a tap asks for. The inputs are the remote start levels, the saved level, the preferences
 * and the handlers that answer the screen's queries. ShowAt makes the screen once and hides and
 * shows it again after that, so changed inputs must be in place before the call. Requests for
 * other views are only recorded, in shown, and tests clear that list before the tap they care
 * about.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Features/Lives/LivesData.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "MenuUIFixture.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/MainMenu/MainMenuLayout.h"
#include "Scripts/UI/MainMenu/MainMenuView.h"
#include "Scripts/UI/MainMenu/MenuFeatureSources.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

using namespace menu_test;
using Difficulty = GameEnum::LevelDifficulty;

// The home screen alone under the canvas, with the level difficulties of a short table and a bank at level 10.
class MainMenuTest : public MenuUIFixture {
protected:
    void SetUp() override {
        MenuUIFixture::SetUp();
        levels.levelDifficulties = {Difficulty::Normal, Difficulty::Hard, Difficulty::VeryHard};
        Configs::plmConfig = &levels;
        game.BankUnlockLevel = 10;
        Configs::GameConfigs = &game;
        // The lives are shared static data, so each test gets a fresh object; the Play test sets
        // its count row by row.
        GamePersistentVariable::livesData = std::make_shared<LivesData>(5, DateTime{});
        SceneManager::Register(std::string(GameConstants::GAME_SCENE), [](Scene&) {});
        EventManager::OnShowView += {this, "views", [this](UIViewDataModel model) { shown.push_back(model.ViewId); }};
        RegisterMainMenuView();
    }
    // Handlers and feature sources are static and outlive a test. The recorder holds this fixture
    // and the badge source holds a local of its test by reference, so both go before the base
    // fixture is torn down.
    void TearDown() override {
        EventManager::OnShowView -= HandlerKey(this, "views");
        MenuFeatureSources::redeemableSeasonPassRewards = nullptr;
        MenuUIFixture::TearDown();
    }

    /// Makes the screen (once) and shows it at `level`, as the game menu does.
    void ShowAt(int level) {
        // The level is saved before the screen is made or shown, so that showing it finds the new
        // value. The same view and refs serve later calls; hiding first makes the next Show a full
        // one, and the second that follows gives its opening motion time to play.
        UserData::SetCurrentLevel(level);
        if (!view) {
            Node* made = Catalogue::Instantiate("MainMenu", &canvas->node());
            made->Get<UIRect>()->Stretch();
            view = made->Get<MainMenuView>();
            refs = made->Get<MainMenuViewRefs>();
        } else {
            view->Hide();
        }
        view->Show({});
        Run(1);
    }
    // False for an empty handle as well as for a node switched off by itself or by a parent.
    // Checks on a part's own switch use ActiveSelf instead.
    static bool Visible(const Handle<Node>& node) { return node && node->ActiveInHierarchy(); }
    static bool Visible(const Handle<Button>& button) { return button && button->node().ActiveInHierarchy(); }
    static std::string TextOf(const Handle<Text>& text) { return text ? text->GetText() : "<none>"; }

    PelmoraConfig levels;
    GameConfig game;
    MainMenuView* view = nullptr;
    MainMenuViewRefs* refs = nullptr;
    std::vector<Views> shown;
};

// A start level of 0 or -1 hides the button; otherwise the feature is open from that level on.
// With the spin wheel starting at 3, level 2 shows it locked with "Lv 3" and level 3 shows it open
// with "SPIN". State and caption are checked on hidden buttons too, which is why a hidden season
// pass still expects "Lv -1".
TEST_F(MainMenuTest, FeaturesAreHiddenLockedOrOpenByTheirStartLevels) {
    struct Case {
        const char* name;
        // The player's level, then the start levels of the three features.
        int level, spin, daily, season;
        bool spinShown, spinOpen;
        const char* spinCaption;
        bool dailyShown, seasonShown, seasonOpen;
        const char* seasonCaption;
    };
    const Case cases[] = {
        {"remote defaults, before the spin wheel", 2, 3, -1, -1, true, false, "Lv 3", false, false, false, "Lv -1"},
        {"remote defaults, at the spin wheel", 3, 3, -1, -1, true, true, "SPIN", false, false, false, "Lv -1"},
        {"a zero start level hides the button", 30, 0, 0, 16, false, true, "SPIN", false, true, true, "1d 0h"},
        {"the season pass before its level", 15, 7, 9, 16, true, true, "SPIN", true, true, false, "Lv 16"},
    };
    // The 30 seconds over the day are slack: the clock may move while the rows run, and with
    // exactly one day left the caption would drop below "1d 0h".
    Constants::SetSeasonPassEndDate(Time::Wall().AddDays(1).AddSeconds(30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteConfig::spinWheelStartLevel = c.spin;
        RemoteConfig::dailyRewardStartLevel = c.daily;
        RemoteConfig::seasonPassStartLevel = c.season;
        ShowAt(c.level);
        EXPECT_EQ(Visible(refs->btnSpinWheel), c.spinShown);
        EXPECT_EQ(view->SpinWheelEnabled(), c.spinOpen);
        // ActiveSelf, because in the zero start level row the button is hidden while the wheel
        // still counts as open.
        EXPECT_EQ(refs->unlockedSpin->ActiveSelf(), c.spinOpen);
        EXPECT_EQ(refs->lockSpinWheel->ActiveSelf(), !c.spinOpen);
        EXPECT_EQ(TextOf(refs->txtSpinLevels), c.spinCaption);
        EXPECT_EQ(Visible(refs->btnDailyRewards), c.dailyShown);
        EXPECT_EQ(Visible(refs->btnSeasonPass), c.seasonShown);
        EXPECT_EQ(view->SeasonPassEnabled(), c.seasonOpen);
        EXPECT_EQ(TextOf(refs->txtSeasonPassHolder), c.seasonCaption);
    }
}

// The mark needs an open wheel that has not been used: it is off at level 2, on at level 3, and
// off again once the first spin ends.
TEST_F(MainMenuTest, TheSpinMarkWaitsForTheFirstSpinAndLockedButtonsOpenNothing) {
    RemoteConfig::spinWheelStartLevel = 3;
    ShowAt(2);
    EXPECT_FALSE(refs->notifierSpinWheel->ActiveSelf());
    Tap(*refs->btnSpinWheel->Get<UIRect>());
    EXPECT_TRUE(shown.empty()) << "a locked spin wheel does not open";

    ShowAt(3);
    EXPECT_TRUE(refs->notifierSpinWheel->ActiveSelf());
    Tap(*refs->btnSpinWheel->Get<UIRect>());
    EXPECT_EQ(shown, std::vector<Views>{Views::SpinWheel});
    // The flag is set before the event, so the refresh that the event sets off finds the wheel
    // already used.
    GlobalPrefs::SetSpinWheelUsed(true);
    EventManager::DoFireWheelSpinEnd();
    EXPECT_FALSE(refs->notifierSpinWheel->ActiveSelf());

    shown.clear();
    Tap(*refs->SettingsButton->Get<UIRect>());
    EXPECT_EQ(shown, std::vector<Views>{Views::Pause}) << "the home screen's settings are the pause view";
}

// Lives are looked at before the loadout: with 0 lives and an active loadout only the Lives view
// is asked for. With a life left, an active loadout opens its own view, and an inactive or
// unanswered one starts the level at once.
TEST_F(MainMenuTest, PlayGoesThroughTheLivesAndTheLoadout) {
    struct Case {
        const char* name;
        int lives;
        std::optional<bool> loadout;  // none: nobody answers the loadout query
        std::vector<Views> views;
        bool levelLoads;
    };
    const Case cases[] = {
        {"no lives", 0, true, {Views::Lives}, false},
        {"an active loadout", 1, true, {Views::Loadout}, false},
        {"no loadout", 1, false, {}, true},
        {"no loadout controller", 3, std::nullopt, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowAt(4);
        GamePersistentVariable::livesData->SetCurrentLives(c.lives);
        // Subscribed only when the row has an answer, so the last row leaves the query without a
        // handler. The answer is copied into the lambda.
        if (c.loadout) EventManager::OnGetLoadoutStatus += {this, "loadout", [answer = *c.loadout] { return answer; }};
        shown.clear();
        bool hidden = false;
        EventManager::OnHideAllCurrencies += {this, "hidden", [&hidden] { hidden = true; }};
        // The count of failed handlers runs on from row to row, so the check is that it has not
        // grown during this tap.
        const int failures = Log::FailedHandlers();
        Tap(*refs->StartButton->Get<UIRect>());
        Run(0.1);
        // Both handlers go before the row ends: the second writes to a local of this loop pass,
        // and an answer left behind would reach the next row.
        EventManager::OnGetLoadoutStatus -= HandlerKey(this, "loadout");
        EventManager::OnHideAllCurrencies -= HandlerKey(this, "hidden");
        EXPECT_EQ(shown, c.views);
        EXPECT_EQ(SceneManager::ByName(GameConstants::GAME_SCENE) != nullptr, c.levelLoads);
        EXPECT_EQ(hidden, c.levelLoads) << "the currencies go with the menu";
        EXPECT_EQ(Log::FailedHandlers(), failures) << "an unanswered loadout query is no fault";
        // The level scene must be gone before the next row, or a row that expects no level would
        // find this one.
        if (c.levelLoads) SceneManager::Unload(GameConstants::GAME_SCENE);
        Run(0.1);
    }
    // No loadout handler is left from the table and the lives still stand at 3, so the level found
    // below comes from the event alone.
    ShowAt(4);
    shown.clear();
    EventManager::DoFireLoadOutPlayBtnClicked();
    Run(0.1);
    EXPECT_NE(SceneManager::ByName(GameConstants::GAME_SCENE), nullptr) << "the loadout's Play starts the level";
}

// Level n takes entry n - 1 of the table: 1 is Normal, 2 Hard, 3 VeryHard. Level 4 is past the
// three entries and falls back to Normal.
TEST_F(MainMenuTest, PlayWearsTheNextLevelsDifficulty) {
    const Difficulty expected[] = {Difficulty::Normal, Difficulty::Hard, Difficulty::VeryHard, Difficulty::Normal};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        ShowAt(level);
        for (size_t i = 0; i < refs->menuTypes.size(); ++i) {
            // The looks are indexed by the difficulty's enum value, and the three parts of a look
            // switch together, so exactly one whole look is on.
            const bool on = i == size_t(expected[level - 1]);
            EXPECT_EQ(refs->menuTypes[i].imgBtnBg->ActiveSelf(), on);
            EXPECT_EQ(refs->menuTypes[i].imgBtnLip->ActiveSelf(), on);
            EXPECT_EQ(refs->menuTypes[i].txtObj->ActiveSelf(), on);
        }
    }
}

TEST_F(MainMenuTest, BadgesCountWhatWaitsAndComeBackAfterFallingToNone) {
    RemoteConfig::seasonPassStartLevel = 5;
    RemoteConfig::dailyRewardStartLevel = -1;
    int waiting = 2;
    // Captured by reference: changing waiting changes what the screen reads at its next refresh.
    MenuFeatureSources::redeemableSeasonPassRewards = [&waiting] { return waiting; };
    ShowAt(6);
    EXPECT_TRUE(Visible(refs->seasonPassCountObj));
    EXPECT_EQ(TextOf(refs->txtRewardsCountSeasonPass), "2");
    EXPECT_FALSE(Visible(refs->dailyRewardCountObj)) << "a daily reward switched off has no badge";

    // The order matters: the badge has to fall to 0 and vanish before 3 can show that it comes
    // back, number included.
    for (int count : {0, 3}) {
        waiting = count;
        EventManager::DoFireUpdateMainMenuEvent();
        Run(1);
        EXPECT_EQ(Visible(refs->seasonPassCountObj), count > 0);
    }
    EXPECT_TRUE(refs->txtRewardsCountSeasonPass->node().ActiveInHierarchy()) << "the number is back on its badge";
    EXPECT_EQ(TextOf(refs->txtRewardsCountSeasonPass), "3");
}

// The season pass starts at level 1 here so that its button, the target of the flight, is on
// screen at level 3. The flag has to be set before the screen is shown, since showing it is what
// plans the flight.
TEST_F(MainMenuTest, TheKeysOfAHardLevelFlyIntoTheSeasonPassOnce) {
    RemoteConfig::seasonPassStartLevel = 1;
    Constants::SetShowKeyAnimation(true);
    ShowAt(3);  // level 2, just won, is Hard: two keys
    EXPECT_FALSE(Constants::ShowKeyAnimation()) << "cleared as soon as the fly-in is planned";
    EXPECT_EQ(TextOf(refs->txtKeysCount), "+2");
    // Three seconds on top of the one in ShowAt let the flight finish; the icons and the count
    // must then be switched off again.
    Run(3);
    for (const auto& key : refs->keysAnimationIcons) EXPECT_FALSE(key->node().ActiveSelf());
    EXPECT_FALSE(refs->txtKeysCount->node().ActiveSelf());
    EXPECT_FLOAT_EQ(refs->btnSeasonPass->node().LocalScale().x, 1) << "the punches end at rest";
}

// Both thresholds are 10 and both include their own level: 9 is still locked, 10 is open.
TEST_F(MainMenuTest, RemoveAdsAndTheBankFollowTheirLevels) {
    RemoteConfig::ad_start_level = 10;
    ShowAt(9);
    EXPECT_FALSE(Visible(refs->btnRemoveAds));
    EXPECT_EQ(TextOf(refs->PiggyBankCoinValue), "Lv 10");
    ShowAt(10);
    EXPECT_TRUE(Visible(refs->btnRemoveAds));
    EXPECT_EQ(TextOf(refs->PiggyBankCoinValue), "BANK");
    // Level 12 is past the advert start level, so only this preference can account for the hidden
    // button.
    Preferences::SetInt("REMOVE_ADS", 1);
    ShowAt(12);
    EXPECT_FALSE(Visible(refs->btnRemoveAds)) << "adverts already removed";
}

}  // namespace
