// The developer panel: a typed level jumps there and closes the panel, anything else (letters, a level below the
// first) does nothing; the previous level stops at the first; the advert button switches and labels; coins and
// boosters add up; the remote values list every key.

#include <gtest/gtest.h>

#include <vector>

#include "Features/Debug/DebugView.h"
#include "Features/Debug/DebugViewLayout.h"
#include "Kit/Ads/AdsState.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/Assets.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

// Calls the panel's methods directly and watches the results through events, the stored user
// record and shared advert state. SetUp builds the panel's layout over an empty "Gameplay" scene
// and takes the view and its refs from the root node; tests write input through the refs, then
// call the view. Level jumps and previous-level requests land in one list, the latter as -1, so a
// test reads both from it.
class DebugViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetDataFolder(data.Path());
        Preferences::Load();
        Tween::Install();
        SceneManager::Register("Gameplay", [](Scene&) {});
        SceneManager::Load("Gameplay");
        Engine::Step(1 / 60.0);
        Node& root = SceneManager::Instantiate([](Node& node) { BuildDebugViewLayout(node); }, nullptr, "Debug");
        view = root.Get<DebugView>();
        refs = root.Get<DebugViewRefs>();
        EventManager::OnDebugLoadLevel += {"log", [this](int level) { loads.push_back(level); }};
        EventManager::OnDebugPrevLevelEvent += {"log", [this] { loads.push_back(-1); }};
        // The view id is ignored, so a hide request for whichever view counts as a close.
        EventManager::OnHideViewWithId += {"log", [this](Views) { ++closes; }};
    }
    void TearDown() override { Engine::Reset(); }

    TempFolder data;
    DebugView* view = nullptr;
    DebugViewRefs* refs = nullptr;
    std::vector<int> loads;
    int closes = 0;
};

}  // namespace

TEST_F(DebugViewTest, OnlyAWholeLevelFromTheFirstOnIsJumpedTo) {
    // "abc" and "" hold no number, while "0" and "-3" are numbers below level 1. The checks follow
    // the loop, so a single jump from one of the four fails the test.
    for (const char* text : {"abc", "", "0", "-3"}) {
        refs->levelInput->SetText(text);
        view->DebugPlayLevel();
    }
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(closes, 0);
    refs->levelInput->SetText("12");
    view->DebugPlayLevel();
    EXPECT_EQ(loads, std::vector<int>{12});
    EXPECT_EQ(closes, 1);

    // At level 1 the list must still hold just the 12 from above; at level 4 the request adds -1.
    UserData::SetCurrentLevel(1);
    view->PrevLevel();
    EXPECT_EQ(loads.size(), 1u) << "no level before the first";
    UserData::SetCurrentLevel(4);
    view->PrevLevel();
    EXPECT_EQ(loads.back(), -1);
}

TEST_F(DebugViewTest, TheAdvertButtonSwitchesAndNamesItsNextPress) {
    view->DebugAdsButton();
    EXPECT_TRUE(AdsState::AdsRemoved());
    EXPECT_EQ(refs->debugAdsText->Get<LocalizedText>()->Key(), "Debug.EnableAds");
    view->DebugAdsButton();
    EXPECT_FALSE(AdsState::AdsRemoved());
    EXPECT_EQ(refs->debugAdsText->Get<LocalizedText>()->Key(), "Debug.DisableAds");
}

TEST_F(DebugViewTest, CoinsAndBoostersAddUpInTheSavedRecord) {
    UserResourcesObserver& store = UserResourcesObserver::Shared();
    store.Load();
    const float coins = store.userResources.coinQuantity;
    const auto boosters = store.userResources.BoosterQuantities();
    view->AddCoin();
    view->AddCoin();
    view->AddBooster();
    // Loading again before comparing makes the totals come from the stored record. Two AddCoin
    // calls make 20000 together, and one AddBooster raises each quantity by 99.
    store.Load();
    EXPECT_FLOAT_EQ(store.userResources.coinQuantity, coins + 20000);
    for (size_t i = 0; i < boosters.size(); ++i)
        EXPECT_EQ(store.userResources.BoosterQuantities()[i], boosters[i] + 99);
    // The text searched for includes the separator before the key and the comma between the
    // values, so a change of format fails here too.
    EXPECT_NE(DebugView::RemoteValuesText().find(" \nLoadOutBoosterStartLevels 19, 22"), std::string::npos);
}
