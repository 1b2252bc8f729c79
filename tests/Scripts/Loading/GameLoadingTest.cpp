// The loading screen on its own: it starts on the second of its two inputs, whichever comes second, only once, and
// takes its nominal time whatever the menu does.

#include <gtest/gtest.h>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "Platform/UITestSupport.h"
#include "Scripts/Loading/GameLoading.h"
#include "Scripts/Loading/GameLoadingLayout.h"

namespace {

enum class Input { Config, AlreadyHad, Gathered, InitAdsPlain, InitAdsPersonalised };

void Raise(Input input) {
    switch (input) {
        case Input::Config: return EventManager::DoFireRemoteConfigUpdated();
        case Input::AlreadyHad: return EventManager::DoFireAlreadyHasConsent();
        case Input::Gathered: return EventManager::DoFireConsentGathered();
        case Input::InitAdsPlain: return EventManager::DoFireInitAds(false);
        case Input::InitAdsPersonalised: return EventManager::DoFireInitAds(true);
    }
}

class GameLoadingTest : public ::testing::TestWithParam<std::vector<Input>> {
protected:
    void SetUp() override {
        UI::SetScreenSize(540, 960);
        UI::Install();
        Tween::Install();
        SceneManager::Register(std::string(GameConstants::MENU_SCENE), [this](Scene&) { ++menuLoads; });
        SceneManager::Register(
            "Loading", [this](Scene& scene) { loading = &BuildGameLoadingLayout(scene.Create("GameLoading")); });
        SceneManager::Load("Loading");
        Engine::Step(kFrame);
        EventManager::OnLoadTransitionComplete += {this, &GameLoadingTest::Completed};
    }
    void TearDown() override { Engine::Reset(); }
    void Completed() { completedAt = Time::Now(); }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Engine::Step(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60;
    Handle<GameLoading> loading;
    int menuLoads = 0;
    double completedAt = -1;
};

// Each sequence holds one configuration event and at least one consent event, repeats included.
TEST_P(GameLoadingTest, StartsOnTheSecondInputOnceAndFillsForItsNominalTime) {
    const auto& inputs = GetParam();
    bool config = false, consent = false;
    double startedAt = -1;
    for (Input input : inputs) {
        const bool wasStarted = loading->HasStarted();
        Raise(input);
        (input == Input::Config ? config : consent) = true;
        // Nothing moves until both inputs are in; then it starts on that very event.
        EXPECT_EQ(loading->HasStarted(), config && consent);
        if (!wasStarted && loading->HasStarted()) {
            startedAt = Time::Now();
            EXPECT_EQ(loading->loadingText->GetText(), "0%");
        }
        Run(0.1f);
    }
    Run(8);
    EXPECT_EQ(menuLoads, 1);
    ASSERT_GE(completedAt, 0);
    // At least 2 s of slow fill and the final fill; not the 4 s the slow phase would need to fill the bar alone.
    EXPECT_GE(completedAt - startedAt, 2.5);
    EXPECT_LT(completedAt - startedAt, 4.5);
    EXPECT_EQ(SceneManager::ByName("Loading"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, GameLoadingTest,
    ::testing::Values(std::vector{Input::Config, Input::AlreadyHad}, std::vector{Input::Gathered, Input::Config},
                      std::vector{Input::InitAdsPlain, Input::Config},
                      std::vector{Input::Config, Input::InitAdsPersonalised, Input::Gathered, Input::Config},
                      std::vector{Input::AlreadyHad, Input::AlreadyHad, Input::Config, Input::Config}));

TEST(GameLoadingSlowPhaseTest, ShowsZeroBelowItsFloorAndEndsJustUnderHalfBeforeTheFinalFill) {
    UI::SetScreenSize(540, 960);
    UI::Install();
    Tween::Install();
    SceneManager::Register(std::string(GameConstants::MENU_SCENE), [](Scene&) {});
    Handle<GameLoading> loading;
    SceneManager::Register("Loading", [&](Scene& scene) { loading = &BuildGameLoadingLayout(scene.Create("L")); });
    SceneManager::Load("Loading");
    Engine::Step(0.02);
    loading->loadingDuration = 10;  // a slow final fill, so that its start can be read
    EventManager::DoFireRemoteConfigUpdated();
    EventManager::DoFireConsentGathered();
    std::vector<std::string> texts;
    float highestSlow = 0;
    for (int step = 0; step < 110; ++step) {
        texts.push_back(loading->loadingText->GetText());
        if (step < 100) highestSlow = std::max(highestSlow, loading->progressBar->Value());
        Engine::Step(0.02);
    }
    EXPECT_EQ(texts[1], "0%");  // progress 0.005
    EXPECT_EQ(texts[4], "0%");  // still under 8 %
    EXPECT_LT(highestSlow, 0.5f);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "49%"), texts.end());
    Engine::Reset();
}

}  // namespace

// The menu builds under the loading screen and a player may already be on the way back to it (it is then the active
// scene): the loading screen takes its own scene away, not the active one.
TEST_F(GameLoadingTest, LeavesTheActiveMenuLoaded) {
    Raise(Input::Config);
    Raise(Input::AlreadyHad);
    Run(1);
    Scene* menu = SceneManager::ByName(GameConstants::MENU_SCENE);
    ASSERT_NE(menu, nullptr);
    SceneManager::SetActive(*menu);
    Run(8);
    EXPECT_EQ(SceneManager::ByName("Loading"), nullptr);
    EXPECT_EQ(SceneManager::ByName(GameConstants::MENU_SCENE), menu);
}

// The menu opens under the loading screen seconds before it goes: until then no touch anywhere on the window reaches
// it, and once it has gone the menu takes them.
TEST_F(GameLoadingTest, TakesEveryTouchUntilItHasGone) {
    int clicks = 0;
    Handle<Image> face;
    SceneManager::Register(std::string(GameConstants::MENU_SCENE), [&](Scene& scene) {
        Node& root = scene.Create("Menu");
        root.Add<Canvas>().portraitColumn = false;
        root.Add<CanvasScaler>();
        UIRect& rect = UIRect::Create(root, "Play");
        rect.Stretch();
        face = &rect.node().Add<Image>();
        rect.node().Add<Button>().onClick.AddListener([&clicks] { ++clicks; });
    });
    // A wide window, whose sides lie outside the interface's portrait column: the sheet covers them too.
    UI::SetScreenSize(960, 540);
    Raise(Input::Config);
    Raise(Input::AlreadyHad);
    const std::vector<Vec2> points{{480, 270}, {1, 1}, {959, 1}, {1, 539}, {959, 539}};
    int framesCovered = 0;
    while (completedAt < 0 && framesCovered < 8 * 60) {
        Engine::Step(kFrame);
        if (!face || completedAt >= 0) continue;
        ++framesCovered;
        for (Vec2 point : points) {
            Graphic* hit = EventSystem::HitGraphic(point);
            ASSERT_NE(hit, nullptr);
            ASSERT_NE(hit, face.Get());
            ui_test::Tap(point);
        }
    }
    ASSERT_GE(completedAt, 0);
    // The menu stood under it for most of the loading time.
    EXPECT_GT(framesCovered, 2 * 60);
    EXPECT_EQ(clicks, 0);
    Run(0.5f);
    for (Vec2 point : points) EXPECT_EQ(EventSystem::HitGraphic(point), face.Get());
    ui_test::Tap({480, 270});
    EXPECT_EQ(clicks, 1);
}
