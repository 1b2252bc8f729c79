// The settings view's switches and language list, the language in force from the start, and the shop's counters,
// offers and what closing it gives back to the view underneath.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Lives/LivesData.h"
#include "Features/Pause/PauseLayout.h"
#include "Features/Settings/SettingsLayout.h"
#include "Features/Settings/SettingsView.h"
#include "Features/Shop/ShopLayout.h"
#include "Features/Shop/ShopView.h"
#include "Features/ViewsFixture.h"
#include "Kit/Ads/AdsState.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Theme/Buttons.h"

namespace {

class SettingsShopTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterSettingsView();
        RegisterShopView();
        RegisterPauseView();
        Localization::SetLanguage("en");
        using namespace EventManager;
        OnPauseGame += {&log, "pause", [this] { heard.push_back("pause"); }};
        OnResumeGame += {&log, "resume", [this] { heard.push_back("resume"); }};
        OnHideAllCurrencies += {&log, "hide", [this] { heard.push_back("hide all"); }};
        OnShowCurrency += {&log, "show", [this](Currency c) { heard.push_back("show " + std::string(EnumName(c))); }};
    }
    void TearDown() override {
        Localization::SetLanguage("en");
        ViewsFixture::TearDown();
    }

    static void SetLives(int lives) {
        GamePersistentVariable::livesData = std::make_shared<LivesData>(lives, Time::Wall());
    }
    static void SetCoins(float coins) {
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.UserResources().SetCoinQuantity(coins);
        resources.Save();
    }

    SettingsViewRefs& SettingsRefs() { return *Open<SettingsView>(Views::Settings).node().Get<SettingsViewRefs>(); }

    std::vector<std::string> heard;
    Node& log = SceneManager::CreateNode("Log");
};

// Closing the shop starts the level's time again only when no view that holds the level is left on top, and gives
// the view underneath back the counters it shows.
TEST_F(SettingsShopTest, ClosingTheShopRestoresWhatTheViewUnderneathNeeds) {
    struct Case {
        std::vector<Views> under;
        std::vector<std::string> afterClosing;
    };
    const Case cases[] = {
        {{}, {"resume", "hide all"}},
        {{Views::Lives}, {"hide all", "show Coins", "show Lives"}},
        {{Views::Pause}, {"hide all", "show Coins", "show Lives"}},
        {{Views::Notification}, {"resume", "hide all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under.empty() ? "nothing" : std::string(EnumName(c.under[0])));
        for (Views id : c.under) EventManager::DoFireShowViewEvent({id});
        Open<ShopView>(Views::Shop);
        heard.clear();
        EventManager::DoFireHideViewEvent(Views::Shop);
        EXPECT_TRUE(heard.empty()) << "the counters wait for the view underneath to take the top";
        RunFor(ShopView::kRestoreDelay + 0.05);
        EXPECT_EQ(heard, c.afterClosing);
        for (Views id : c.under) EventManager::DoFireHideViewEvent(id);
        RunFor(0.2);
        heard.clear();
    }
}

// The counters are written as the shop shows; full lives, or a countdown that has reached zero, read "Max".
TEST_F(SettingsShopTest, TheShopsCountersAreFilledWhenItShows) {
    SetCoins(1234);
    SetLives(5);
    auto& shop = Open<ShopView>(Views::Shop);
    auto& refs = *shop.node().Get<ShopViewRefs>();
    EXPECT_EQ(refs.coinsText->GetText(), "1234");
    EXPECT_EQ(refs.livesText->GetText(), "5");
    EXPECT_EQ(refs.livesReplenishTimeText->GetText(), "Max");

    struct Case {
        int lives;
        std::string time, shown;
    };
    for (const Case& c :
         {Case{5, "12:34", "Max"}, Case{7, "01:00", "Max"}, Case{3, "00:00", "Max"}, Case{3, "12:34", "12:34"}}) {
        SetLives(c.lives);
        shop.SetCoinsAndLives(c.time);
        EXPECT_EQ(refs.livesReplenishTimeText->GetText(), c.shown) << c.lives << " lives, " << c.time;
        EXPECT_EQ(refs.livesText->GetText(), std::to_string(c.lives));
    }
}

// A grant's amount counts up a moment after it is announced, to the stored total.
TEST_F(SettingsShopTest, GrantsCountUpToTheStoredAmounts) {
    SetCoins(100);
    SetLives(2);
    auto& refs = *Open<ShopView>(Views::Shop).node().Get<ShopViewRefs>();
    SetCoins(150);
    EventManager::DoFireUpdateShopCoinText(50);
    EventManager::DoFireUpdateShopLivesText(3);
    RunFor(ShopView::kGrantCountDelay - 0.05);
    EXPECT_EQ(refs.coinsText->GetText(), "100") << "the stored total waits for the count";
    EXPECT_EQ(refs.livesText->GetText(), "2");
    RunFor(ShopView::kGrantCountSeconds * 0.5);
    EXPECT_GT(std::stoi(refs.coinsText->GetText()), 100);
    EXPECT_LT(std::stoi(refs.coinsText->GetText()), 150);
    EXPECT_GT(std::stoi(refs.livesText->GetText()), 2);
    RunFor(ShopView::kGrantCountSeconds * 0.5 + 0.1);
    EXPECT_EQ(refs.coinsText->GetText(), "150");
}

// The gold-pass offer stands only while the season pass is open to the player and not already gold; the
// remove-ads offers go for good once adverts are removed, and at once when the removal is announced.
TEST_F(SettingsShopTest, OffersFollowWhatThePlayerHas) {
    struct Case {
        int startLevel, level;
        bool gold, offered;
    };
    UserData::SetCurrentLevel(5);
    auto& shop = Open<ShopView>(Views::Shop);
    auto& refs = *shop.node().Get<ShopViewRefs>();
    for (const Case& c : {Case{-1, 5, false, false}, Case{3, 5, false, true}, Case{5, 5, false, true},
                          Case{6, 5, false, false}, Case{3, 5, true, false}}) {
        RemoteConfig::seasonPassStartLevel = c.startLevel;
        UserData::SetCurrentLevel(c.level);
        Constants::SetGoldSeasonPassActivated(c.gold);
        shop.RemoveSeasonPassOffer();
        EXPECT_EQ(refs.goldenPassContainer->ActiveSelf(), c.offered) << c.startLevel << (c.gold ? " gold" : "");
        EXPECT_EQ(refs.goldenPassHeading->ActiveSelf(), c.offered);
    }
    RemoteConfig::seasonPassStartLevel = -1;

    EXPECT_TRUE(refs.removeAdsOffersContainer->ActiveSelf());
    AdsState::SetRemoveAdsTime(true);
    shop.RemoveAdsOffers();
    EXPECT_TRUE(refs.removeAdsOffersContainer->ActiveSelf()) << "a timed removal keeps the offers";
    AdsState::SetRemoveAds(true);
    EventManager::DoFireRemoveAdsPurchased();
    EXPECT_FALSE(refs.removeAdsOffersContainer->ActiveSelf());
}

// Shown on its own the shop can be closed; inside the game menu its tabs lead away instead.
TEST_F(SettingsShopTest, TheBackButtonClosesTheShopOnItsOwn) {
    auto& refs = *Open<ShopView>(Views::Shop).node().Get<ShopViewRefs>();
    ASSERT_TRUE(refs.BackBtn->node().ActiveInHierarchy());
    refs.BackBtn->Click();
    EXPECT_FALSE(IsOpen(Views::Shop));
}

// The switches store the settings and announce music and sound; vibration is stored alone.
TEST_F(SettingsShopTest, SwitchesStoreTheSettings) {
    GameSetting& settings = SharedAssets::GameSettings();
    std::vector<std::string> announced;
    EventManager::OnEnableBackgroundMusicEvent +=
        {&log, "m", [&](bool on) { announced.push_back(on ? "music on" : "music off"); }};
    EventManager::OnEnableGameSoundEvent +=
        {&log, "s", [&](bool on) { announced.push_back(on ? "sound on" : "sound off"); }};
    SettingsRefs();
    auto& view = *controller->BoundView(Views::Settings)->node().Get<SettingsView>();
    view.SettingGameMusic(false);
    view.SettingGameSound(false);
    view.EnableVibration(false);
    EXPECT_EQ(announced, (std::vector<std::string>{"music off", "sound off"}));
    GameSetting reloaded;
    ASSERT_TRUE(reloaded.LoadAsync());
    EXPECT_FALSE(reloaded.IsTurnOnBackgroundMusic());
    EXPECT_FALSE(reloaded.IsTurnOnSound());
    EXPECT_FALSE(reloaded.IsVibrate());
    EXPECT_FALSE(settings.IsVibrate());
}

// The list drops open with the language in use checked, and folds away; choosing a language switches every text
// at once, closes the list and saves it, even when it is the language already in use.
TEST_F(SettingsShopTest, ChoosingALanguageSwitchesTextsAndSavesIt) {
    SettingsViewRefs& refs = SettingsRefs();
    auto& view = *controller->BoundView(Views::Settings)->node().Get<SettingsView>();
    EXPECT_FALSE(view.IsLanguageListShown());
    refs.openLanguageDropdownButton->Click();
    RunFor(SettingsView::kListDropSeconds + 0.05);
    EXPECT_TRUE(view.IsLanguageListShown());
    EXPECT_FLOAT_EQ(refs.chooseLanguageContainer->node().LocalScale().y, 1);
    EXPECT_FALSE(refs.isAbleToHideOnClickOutside);
    EXPECT_TRUE(refs.chooseLanguageButtonBackground[0]->Enabled());
    EXPECT_FALSE(refs.chooseLanguageButtonBackground[1]->Enabled());

    refs.chooseLanguageButtons[1]->Click();
    EXPECT_EQ(Localization::Language(), "fr");
    EXPECT_TRUE(refs.isAbleToHideOnClickOutside);
    RunFor(SettingsView::kListDropSeconds + 0.05);
    EXPECT_FALSE(view.IsLanguageListShown());
    EXPECT_TRUE(view.ListButtonOpens());
    EXPECT_FLOAT_EQ(refs.chooseLanguageContainer->node().LocalScale().y, 1) << "the list is whole for next time";
    EXPECT_EQ(refs.rateButton ? Theme::LabelOf(*refs.rateButton)->GetText() : "", "Noter le jeu");
    GameSetting reloaded;
    ASSERT_TRUE(reloaded.LoadAsync());
    EXPECT_EQ(reloaded.CurrentLanguage(), "French");

    // The same language again: the list still closes.
    refs.openLanguageDropdownButton->Click();
    RunFor(SettingsView::kListDropSeconds + 0.05);
    refs.chooseLanguageButtons[1]->Click();
    RunFor(SettingsView::kListDropSeconds + 0.05);
    EXPECT_FALSE(view.IsLanguageListShown());
    EXPECT_EQ(SharedAssets::GameSettings().CurrentLanguage(), "French");
}

// However often the view is shown, each of its buttons answers once.
TEST_F(SettingsShopTest, ListenersDoNotPileUpOverShows) {
    SettingsViewRefs& refs = SettingsRefs();
    for (int i = 0; i < 3; ++i) {
        EventManager::DoFireHideViewEvent(Views::Settings);
        RunFor(0.1);
        EventManager::DoFireShowViewEvent({Views::Settings});
        RunFor(0.1);
    }
    for (const Handle<Button>& button : refs.chooseLanguageButtons) EXPECT_EQ(button->onClick.ListenerCount(), 1);
    EXPECT_EQ(refs.openLanguageDropdownButton->onClick.ListenerCount(), 1);
    EventManager::DoFireHideViewEvent(Views::Settings);
    for (const Handle<Button>& button : refs.chooseLanguageButtons) EXPECT_EQ(button->onClick.ListenerCount(), 0);
}

// The saved language is in force when the settings load, before any view is built; an unknown one shows English.
TEST_F(SettingsShopTest, TheSavedLanguageAppliesAtStart) {
    for (auto [saved, code] : {std::pair{"German", "de"}, std::pair{"Japanese", "ja"}, std::pair{"Klingon", "en"}}) {
        GameSetting settings;
        settings.SetCurrentLanguage(saved);
        GameSetting loaded;
        SceneManager::Instantiate([&](Node& root) { root.Add<DataAssetInitializer>().gameSetting = &loaded; });
        EXPECT_EQ(Localization::Language(), code) << saved;
    }
}

}  // namespace
