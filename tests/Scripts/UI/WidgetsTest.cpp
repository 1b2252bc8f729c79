/*
 * Drives small interface widgets through the running engine and checks what a player would see,
 * hear or be paid. A test builds its widget inside an Instantiate callback, wires the widget's
 * fields by hand, then lets engine time pass with Run or Step before it looks at scales, colours,
 * texts or saved coins. Coin counters and fly-ins are not wired to one another here: a claim is
 * fired through EventManager, and its result is read from the saved coins and the counter's text.
 * Event handlers, screen sizes and saved coins outlive a single widget, so tests that loop over
 * cases read the balance afresh, take their handlers off and destroy their nodes before the next
 * round.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Sounds/SoundsData.h"
#include "MenuUIFixture.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "Scripts/Data/UserResourcesManager.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"
#include "Scripts/UI/Widgets/RateStarItemUI.h"
#include "Scripts/UI/Widgets/RewardCollectingUI.h"
#include "Scripts/UI/Widgets/SafeArea.h"
#include "Scripts/UI/Widgets/ScaleTransition.h"
#include "Scripts/UI/Widgets/SlideTransition.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Theme/Backdrop.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace {

using namespace menu_test;

// The members are public because the case table of the claims test calls Canvas, MakeCounter and
// MakeFlyIn through a WidgetsTest reference. C++ refuses a derived test class access to protected
// members through a reference to its base.
class WidgetsTest : public MenuUIFixture {
public:
    Node& Canvas() { return canvas->node(); }

    /// A sound service whose click is a plain tone, so that a test can hear it.
    SoundsController& MakeSounds() {
        // The clip holds 0.2 seconds of samples at a constant 0.25. That keeps it short enough to
        // die away in the 0.3 seconds the button test waits between its rounds.
        click = AudioClip::FromSamples("click", std::vector<float>(size_t(0.2 * Audio::kOutputRate), 0.25f), 1,
                                       Audio::kOutputRate);
        // The factory holds its own handle to the clip rather than the fixture's pointer, so it
        // does not depend on this object. It is provided before the controller is made, so the
        // data is there whenever the controller first asks for it.
        SoundsData::Provide([clip = click] {
            return std::make_shared<SoundsData>(SoundsData{{{SoundType::ButtonClick, clip, 1, 1}}, {}});
        });
        SoundsController* made = nullptr;
        SceneManager::Instantiate([&](Node& root) { made = &root.Add<SoundsController>(); }, nullptr, "Sounds");
        Engine::Step(kFrame);
        return *made;
    }
    // Counts the sources directly under the controller's node that are playing this very clip. A
    // source that has finished, or plays another clip, adds nothing, so callers compare a count
    // from before an action with one from after it.
    int ClicksPlaying(const SoundsController& sounds) const {
        int playing = 0;
        for (const auto& child : sounds.node().Children())
            if (auto* source = child->Get<AudioSource>(); source && source->IsPlaying() && source->clip == click)
                ++playing;
        return playing;
    }

    /// A coin counter as the menu shows one: a pill with the coin icon, and a fly-in layer over the canvas.
    CoinContainerUI& MakeCounter(Node& parent, Vec2 position) {
        // The pointer is set inside the callback and dereferenced below, so this relies on
        // Instantiate running the callback before it returns. The counter's parts are wired in
        // that same callback, straight after the component is added.
        CoinContainerUI* counter = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                auto& rect = root.Add<UIRect>();
                rect.SetSizeDelta(Theme::Metrics::kPill);
                rect.SetAnchoredPosition(position);
                auto& pill = Theme::MakeCurrencyPill(root, "coin", "CoinContainerUI/coinText");
                counter = &root.Add<CoinContainerUI>();
                counter->container = pill.node().Get<UIRect>();
                counter->iconRT = pill.icon->node().Get<UIRect>();
                counter->coinText = pill.text;
            },
            &parent, "Coins");
        return *counter;
    }
    // The pool size is the number of coins a claim is split over, and 0 is allowed: one of the
    // claim cases uses it.
    RewardCollectingUI& MakeFlyIn(Node& parent, int poolSize) {
        RewardCollectingUI* flyIn = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIRect>().Stretch();
                flyIn = &root.Add<RewardCollectingUI>();
                flyIn->container = root;
                flyIn->poolSize = poolSize;
                // The prefab captures nothing, so the fly-in can call it long after this function
                // has returned.
                flyIn->coinPrefab = [](Node& coin) {
                    coin.Add<UIRect>().SetSizeDelta(Vec2(96));
                    coin.Add<Theme::IconImage>().SetIcon("coin");
                };
            },
            &parent, "FlyIn");
        return *flyIn;
    }

    // Filled by MakeSounds, which has to run before ClicksPlaying means anything.
    ClipRef click;
};

// The punch has three stretches of animationDuration each: up to scaleMultiplier, down to its
// inverse, then back to 1. The finger stays down throughout, which shows that landing starts the
// punch and lifting makes the sound.
TEST_F(WidgetsTest, AButtonPunchesAsAFingerLandsAndClicksWithASound) {
    SoundsController& sounds = MakeSounds();
    for (bool isPlaySound : {true, false}) {
        SCOPED_TRACE(isPlaySound);
        Button& button = Theme::MakeButton(Canvas(), "Common.Play", ButtonStyle::Primary, "Test/playButton");
        auto& punch = button.node().Add<WendrelButton>();
        punch.isPlaySound = isPlaySound;
        Run(0.2);
        const Vec2 centre = button.node().Get<UIRect>()->ScreenRect().Center();
        Down(centre);
        Run(punch.animationDuration);
        EXPECT_NEAR(button.node().LocalScale().x, punch.scaleMultiplier, 0.003f);  // the swell at its peak
        Run(punch.animationDuration);
        EXPECT_NEAR(button.node().LocalScale().x, 1 / punch.scaleMultiplier, 0.003f);
        // The extra 0.05 seconds carry the time past the end of the last stretch, so the scale can
        // be compared with exactly 1. The two checks before it fall on a turning point and need a
        // tolerance.
        Run(punch.animationDuration + 0.05);
        EXPECT_EQ(button.node().LocalScale().x, 1);
        // Counted while the finger is still down, so one more playing source can come only from
        // the lift. With isPlaySound off the count must not move.
        const int before = ClicksPlaying(sounds);
        Up();
        EXPECT_EQ(ClicksPlaying(sounds), before + (isPlaySound ? 1 : 0));
        // The next round makes its button in the same way and in the same place, so this one has
        // to be gone before a finger lands there again.
        Destroy(button.node());
        Run(0.3);
    }
}

// Builds a switch from plain layers and records every report it makes, in order, so that a test
// can check both how often it reported and which state it gave.
class ToggleTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIRect>().SetSizeDelta({220, 110});
                toggle = &root.Add<WendrelToggle>();
                toggle->inactiveBackground = &Theme::RoundedLayer(root, "Off", 55, Theme::Palette::kGroove);
                toggle->activeBackground = &Theme::RoundedLayer(root, "On", 55, Theme::Palette::kGreen);
                UIRect& knob = UIRect::Create(root, "Knob");
                knob.SetSizeDelta(Vec2(96));
                toggle->icon = &knob;
                auto& hit = root.Add<Image>();
                // All four channels are 0, alpha included, so this image shows nothing over the
                // two backgrounds and the knob.
                hit.color = Vec4(0);
                toggle->switchButton = &root.Add<Button>();
                // The tests' waits are chosen around this value: 0.1 seconds after a tap the knob
                // is half way through its time, and 0.15 seconds later, at 0.25, it has arrived.
                toggle->transitionDuration = 0.2f;
            },
            &Canvas(), "Switch");
        // Registered before a test touches the switch, so a report wrongly sent by SetState would
        // show up in the list as well.
        toggle->RegisterOnSwitchedEvent([this](bool on) { heard.push_back(on); });
        Run(0.1);
    }
    float KnobX() const { return toggle->icon->node().LocalPosition().x; }

    WendrelToggle* toggle = nullptr;
    std::vector<bool> heard;
};

TEST_F(ToggleTest, SetStateShowsAtOnceAndASwitchReportsOnlyOnceTheKnobHasArrived) {
    // No frame runs between this call and the checks, so SetState has to place the knob and the
    // colours itself, without a transition and without a report.
    toggle->SetState(true);
    EXPECT_EQ(KnobX(), WendrelToggle::kKnobOffset);
    EXPECT_EQ(toggle->activeBackground->color.a, 1);
    EXPECT_TRUE(heard.empty());

    Tap(*toggle->node().Get<UIRect>());
    Run(0.1);
    EXPECT_TRUE(heard.empty()) << "the knob is still on its way";
    EXPECT_GT(KnobX(), -WendrelToggle::kKnobOffset);
    Run(0.15);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(KnobX(), -WendrelToggle::kKnobOffset);
    EXPECT_EQ(toggle->activeBackground->color.a, 0);
    EXPECT_EQ(toggle->inactiveBackground->color.a, 1);
}

// The switch goes from off towards on and is turned back after 0.05 of its 0.2 seconds. The first
// move must drop its report of true. The second still reports false, though the switch ends in the
// state it began in.
TEST_F(ToggleTest, ASecondTapBeforeTheKnobArrivesReportsOnlyTheStateItEndsIn) {
    toggle->SetState(false);
    toggle->Switch();
    Run(0.05);
    toggle->Switch();
    Run(0.5);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(KnobX(), -WendrelToggle::kKnobOffset);
}

TEST_F(WidgetsTest, TappingAStarLightsItAndThoseBeforeItAndPutsOutThoseAfter) {
    std::vector<RateStarItemUI*> stars;
    for (int i = 0; i < 5; ++i)
        SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIRect>().SetSizeDelta(Vec2(150));
                auto& star = root.Add<RateStarItemUI>();
                auto& lit = UIRect::Create(root, "Lit").node().Add<Theme::IconImage>();
                lit.SetIcon("star");
                star.activeState = &lit;
                star.selectButton = &root.Add<Button>();
                star.index = i;
                stars.push_back(&star);
            },
            &Canvas(), "Star");
    Run(0.1);
    // Reads the lit images' active flags rather than their colours, so a star counts as out only
    // once its image has been switched off.
    auto lit = [&] {
        std::vector<bool> shown;
        for (auto* star : stars) shown.push_back(star->activeState->node().ActiveSelf());
        return shown;
    };
    EXPECT_EQ(lit(), std::vector<bool>(5, false));
    // No positions are set, so the five stars lie on one another and a touch could not pick one
    // out; Click goes straight to the chosen button. Index 3 lights stars 0 to 3, and index 1
    // afterwards puts out 2 and 3.
    stars[3]->selectButton->Click();
    Run(0.3);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(stars[2]->activeState->color.a, 1);
    stars[1]->selectButton->Click();
    Run(0.3);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(WidgetsTest, CoinCounterShowsWholeCoinsAndPunchesOncePerBurstOfChanges) {
    CoinContainerUI& counter = MakeCounter(Canvas(), {0, 800});
    Run(0.3);  // the punch of being shown
    EXPECT_EQ(counter.coinText->GetText(), "400");
    UserResourcesManager::updateCoinTextEvent.Invoke(512.9f);
    Run(0.05);
    EXPECT_TRUE(counter.IsInTransition());
    // The second change arrives through the other event while the first punch is still under way.
    // The text must follow at once, in the same call, but the punch must not start over.
    EventManager::DoFireUpdateCoinTextEvent(530);
    EXPECT_EQ(counter.coinText->GetText(), "530");
    // The highest scale is gathered frame by frame, because the moment of the peak may fall
    // between two frames. A second punch stacked on the first would push it past kPunchScale.
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Engine::Step(kFrame);
        peak = std::max(peak, counter.container->node().LocalScale().x);
    }
    EXPECT_NEAR(peak, CoinContainerUI::kPunchScale, 0.02f);
    EXPECT_FALSE(counter.IsInTransition());
    EXPECT_EQ(counter.container->node().LocalScale().x, 1);
}

TEST_F(WidgetsTest, ACollectionPaysEachCoinsShareAsItLandsAndExactlyTheTotal) {
    struct Case {
        int total, pool;
        std::vector<float> shares;
    };
    // A pool of 10 splits 100 into ten shares of 10. A pool of 3 does not divide it evenly, so the
    // shares must be 34, 33 and 33, whole numbers that add up to 100 again.
    for (const Case& c : {Case{100, 10, std::vector<float>(10, 10.f)}, Case{100, 3, {34, 33, 33}}}) {
        SCOPED_TRACE(c.pool);
        CoinContainerUI& counter = MakeCounter(Canvas(), {0, 800});
        RewardCollectingUI& flyIn = MakeFlyIn(Canvas(), c.pool);
        Run(0.2);
        // Read again for each case, since the coins paid in the first one stay in the balance.
        const float before = SavedCoins();
        std::vector<float> shares;
        // The handler writes into a vector local to this round, so it must be removed under the
        // same key before the round ends.
        RewardCollectingUI::addCoinEvent += {"test", [&](float share) { shares.push_back(share); }};
        EventManager::DoFireCollectCoins(c.total);
        Run(RewardCollectingUI::kLaunchDelaySeconds - 0.05);
        EXPECT_TRUE(shares.empty()) << "nothing is paid before the coins set off";
        EXPECT_EQ(SavedCoins(), before);
        // The wait before this stopped 0.05 seconds short of the launch, so this one ends 0.05
        // seconds after the slowest coin can have landed.
        Run(RewardCollectingUI::kMaxCoinSeconds + 0.1);
        // Coins may land in any order, so the shares are sorted from the largest down before they
        // are compared.
        std::sort(shares.begin(), shares.end(), std::greater<>());
        EXPECT_EQ(shares, c.shares);
        EXPECT_EQ(SavedCoins(), before + float(c.total));
        EXPECT_EQ(counter.coinText->GetText(), fmt::format("{}", int(before) + c.total));
        // Landed coins are switched off but stay in the fly-in's list.
        for (const auto& coin : flyIn.Rewards()) EXPECT_FALSE(coin->node().ActiveSelf());
        RewardCollectingUI::addCoinEvent -= HandlerKey("test");
        Destroy(counter.node());
        Destroy(flyIn.node());
        Run(0.1);
    }
}

// Each case claims 100 and then checks the saved balance alone, so it does not matter which widget
// paid. Both losing coins and paying them twice fail the comparison.
TEST_F(WidgetsTest, EveryClaimIsPaidOnceWhateverTheCountersAndFlyInsDo) {
    struct Case {
        const char* name;
        // The order in which nodes are pushed matters: `during` picks its victim by index, so a
        // node added in front of it would change what the case destroys.
        std::function<void(WidgetsTest&, std::vector<Handle<Node>>&)> build;
        std::function<void(std::vector<Handle<Node>>&)> during;  // while the coins are in the air
        int claimed;
    };
    const std::vector<Case> cases = {
        {"a second claim on the same coins mid-flight",
         [](WidgetsTest& t, auto& made) {
             // The 100 of the first claim are still flying when 50 more are claimed, so 100 + 50 =
             // 150 must be saved.
             made.push_back(&t.MakeCounter(t.Canvas(), {0, 800}).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 8).node());
         },
         [](auto&) { EventManager::DoFireCollectCoins(50); }, 150},
        {"two counters and two fly-ins on screen",
         [](WidgetsTest& t, auto& made) {
             // Both fly-ins hear the same claim. If each paid it in full the balance would grow by
             // 200.
             made.push_back(&t.MakeCounter(t.Canvas(), {0, 800}).node());
             made.push_back(&t.MakeCounter(t.Canvas(), {0, -800}).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 5).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 7).node());
         },
         nullptr, 100},
        {"the fly-in goes while its coins are in the air",
         [](WidgetsTest& t, auto& made) {
             made.push_back(&t.MakeCounter(t.Canvas(), {0, 800}).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 6).node());
         },
         [](auto& made) { Destroy(*made[1]); }, 100},
        {"the only counter is hidden",
         [](WidgetsTest& t, auto& made) {
             made.push_back(&t.MakeCounter(t.Canvas(), {0, 800}).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 6).node());
             // Hidden before the claim is fired, so the coins have no visible counter to fly to
             // and the claim must be paid all the same.
             made[0]->SetActive(false);
         },
         nullptr, 100},
        {"the only counter lets collections go by",
         [](WidgetsTest& t, auto& made) {
             auto& counter = t.MakeCounter(t.Canvas(), {0, 800});
             // This case makes no fly-in either, so the 100 must be saved without a coin taking
             // off.
             counter.isPreventCollectCoin = true;
             made.push_back(&counter.node());
         },
         nullptr, 100},
        {"two resources managers bank the pieces, the first of them alone",
         [](WidgetsTest& t, auto& made) {
             // If both managers banked the pieces they hear of, 200 would be saved instead of 100.
             for (const char* name : {"Bank", "Second Bank"})
                 made.push_back(&SceneManager::CreateNode(name).Add<UserResourcesManager>().node());
             made.push_back(&t.MakeCounter(t.Canvas(), {0, 800}).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 6).node());
         },
         nullptr, 100},
        {"the only resources manager goes while the coins are in the air",
         [](WidgetsTest& t, auto& made) {
             made.push_back(&SceneManager::CreateNode("Bank").Add<UserResourcesManager>().node());
             made.push_back(&t.MakeCounter(t.Canvas(), {0, 800}).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 6).node());
         },
         [](auto& made) { Destroy(*made[0]); }, 100},
        {"a fly-in with no coins",
         [](WidgetsTest& t, auto& made) {
             // With no coins there is nothing to divide the total over and no landing to wait for,
             // yet the whole 100 is due.
             made.push_back(&t.MakeCounter(t.Canvas(), {0, 800}).node());
             made.push_back(&t.MakeFlyIn(t.Canvas(), 0).node());
         },
         nullptr, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Handle<Node>> made;
        c.build(*this, made);
        Run(0.2);
        const float before = SavedCoins();
        EventManager::DoFireCollectCoins(100);
        Run(0.4);
        // An empty function stands for a case in which nothing happens mid-flight, and calling it
        // would throw, hence the test.
        if (c.during) c.during(made);
        Run(2.5);
        EXPECT_EQ(SavedCoins(), before + float(c.claimed));
        // A node destroyed by `during` may be gone or on its way out, so both are checked before
        // it is destroyed here. Survivors must go, or they would hear the next case's claim.
        for (const Handle<Node>& node : made)
            if (node && !node->IsDestroying()) Destroy(*node);
        Run(0.1);
    }
}

TEST_F(WidgetsTest, ScaleTransitionComesBackWholeAndIgnoresAShowDuringAHide) {
    ScaleTransition* transition = nullptr;
    SceneManager::Instantiate(
        [&](Node& root) {
            root.Add<UIRect>().Stretch();
            transition = &root.Add<ScaleTransition>();
            UIRect& panel = UIRect::Create(root, "Panel");
            panel.SetSizeDelta({800, 600});
            Theme::RoundedLayer(panel.node(), "Face", 60, Theme::Palette::kPanel);
            transition->target = &panel;
            transition->canvasGroup = &panel.node().Add<CanvasGroup>();
            transition->duration = 0.3f;
        },
        &Canvas(), "Popup");
    Run(0.1);
    // The panel is a child of the node that carries the transition, so switching the panel off
    // leaves that node active and able to show it again.
    Node& panel = transition->target->node();
    int hidden = 0, ignoredShows = 0;
    transition->Hide([&] { ++hidden; });
    Run(0.05);
    // Comes 0.05 seconds into a hide of 0.3. It is dropped, not queued: its callback never runs
    // and the panel still ends switched off.
    transition->Show([&] { ++ignoredShows; });
    Run(0.4);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(ignoredShows, 0);
    EXPECT_FALSE(panel.ActiveSelf());

    int shown = 0;
    transition->Show([&] { ++shown; });
    // Checked before a frame has passed, so touches must be shut out by the call to Show itself.
    // They are let in again once it has finished.
    EXPECT_FALSE(transition->canvasGroup->interactable) << "no touches while it grows";
    Run(0.4);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(panel.LocalScale().x, 1);
    EXPECT_EQ(transition->canvasGroup->alpha, 1);
    EXPECT_TRUE(transition->canvasGroup->interactable);
}

TEST_F(WidgetsTest, SlideTransitionEntersFromTheRightAndLeavesToTheLeft) {
    Vector2Variable canvasSize;
    // The slide's distance is the width held here: the screen starts at 1125, rests at 0 and
    // leaves to -1125.
    canvasSize.value = {1125, 2000};
    SlideTransition* transition = nullptr;
    SceneManager::Instantiate(
        [&](Node& root) {
            root.Add<UIRect>().Stretch();
            transition = &root.Add<SlideTransition>();
            transition->target = root.Get<UIRect>();
            transition->canvasSize = &canvasSize;
            transition->duration = 0.25f;
        },
        &Canvas(), "Screen");
    Run(0.1);
    Node& screen = transition->target->node();
    int done = 0;
    transition->Show([&] { ++done; });
    // No frame has run yet, so Show itself must put the screen at its starting place. Otherwise it
    // could appear at rest for a frame before sliding in.
    EXPECT_EQ(screen.LocalPosition().x, 1125);
    Run(0.3);
    EXPECT_EQ(screen.LocalPosition().x, 0);
    transition->Hide([&] { ++done; });
    Run(0.3);
    EXPECT_EQ(screen.LocalPosition().x, -1125);
    EXPECT_FALSE(screen.ActiveSelf());
    EXPECT_EQ(done, 2);
}

TEST_F(WidgetsTest, SafeAreaAnchorsAPanelToTheClearPartOfTheScreen) {
    struct Case {
        Vec2 screen;
        // The rectangle is in pixels with y counted from the bottom. On a screen 960 high, one
        // that starts at 48 and is 852 high gives anchors 48 / 960 = 0.05 and 900 / 960 = 0.9375.
        // The margins differ on purpose of the check: swapped ends would give 0.0625 and 0.95.
        std::optional<PixelRect> safe;
        Vec2 min, max;
    };
    // A landscape window keeps the canvas in a portrait column: the panel stays in it, not across the window.
    for (const Case& c : {Case{{540, 960}, std::nullopt, {0, 0}, {1, 1}},
                          Case{{540, 960}, PixelRect{0, 48, 540, 852}, {0, 0.05f}, {1, 0.9375f}},
                          Case{{1280, 720}, std::nullopt, {0, 0}, {1, 1}},
                          Case{{1280, 720}, PixelRect{0, 36, 1280, 648}, {0, 0.05f}, {1, 0.95f}}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // Screen size and safe area are set before the panel exists. No frame runs between its
        // making and the checks, so it must fit itself while it is being made.
        UI::SetScreenSize(int(c.screen.x), int(c.screen.y));
        Device::SetScreen(int(c.screen.x), int(c.screen.y));
        Device::SetSafeArea(c.safe);
        Widgets::SafeArea* area = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIRect>();
                area = &root.Add<Widgets::SafeArea>();
            },
            &Canvas(), "Safe");
        const UIRect& rect = *area->node().Get<UIRect>();
        EXPECT_NEAR(rect.AnchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().y, c.max.y, 1e-5f);
        // With both offsets at 0 the panel's edges lie exactly on its anchors.
        EXPECT_EQ(rect.OffsetMin(), Vec2(0));
        EXPECT_EQ(rect.OffsetMax(), Vec2(0));
    }
    // These settings are global, so they are put back before the rest of this test and before
    // other tests run.
    UI::SetScreenSize(540, 960);
    Device::SetScreen(540, 960);
    Device::SetSafeArea(std::nullopt);
    // Outside any canvas there is nothing to fit into: the panel keeps its anchors.
    Node& loose = SceneManager::CreateNode("Loose");
    // Neither the anchors of a full stretch nor a single point, so any fitting by the component
    // would show.
    loose.Add<UIRect>().SetAnchors({0.2f, 0.2f}, {0.4f, 0.4f});
    loose.Add<Widgets::SafeArea>();
    EXPECT_EQ(loose.Get<UIRect>()->AnchorMin(), Vec2(0.2f));
}

}  // namespace

namespace {

TEST_F(WidgetsTest, ShowcaseOfTheWidgets) {
    Theme::Backdrop();
    CoinContainerUI& counter = MakeCounter(Canvas(), {0, 900});
    MakeFlyIn(Canvas(), 10);
    Button& play = Theme::MakeButton(Canvas(), "Common.Play", ButtonStyle::Primary, "Test/playButton");
    play.node().Add<WendrelButton>();
    play.node().Get<UIRect>()->SetAnchoredPosition({0, -500});
    for (int i = 0; i < 5; ++i) {
        SceneManager::Instantiate(
            [&](Node& root) {
                auto& rect = root.Add<UIRect>();
                rect.SetSizeDelta(Vec2(150));
                // Centres run from -340 to 340 in steps of 170, which leaves gaps of 20 between
                // stars 150 wide.
                rect.SetAnchoredPosition({float(i - 2) * 170, -200});
                // The dim star is not handed to the component, so it stays visible when the lit
                // one is switched off.
                auto& dim = UIRect::Create(root, "Unlit").node().Add<Theme::IconImage>();
                dim.SetIcon("star");
                dim.color = Vec4(0.35f, 0.3f, 0.6f, 1);
                auto& lit = UIRect::Create(root, "Lit").node().Add<Theme::IconImage>();
                lit.SetIcon("star");
                auto& star = root.Add<RateStarItemUI>();
                star.activeState = &lit;
                star.selectButton = &root.Add<Button>();
                star.index = i;
            },
            &Canvas(), "Star");
    }
    Run(0.3);
    for (auto* star : Canvas().GetAllInChildren<RateStarItemUI>())
        if (star->Index() == 3) star->Select();
    EventManager::DoFireCollectCoins(100);
    // Long enough for the coins to be in the air when the picture is taken. The later wait lets
    // them land, which brings the counter from 400 to 500.
    Run(0.45);
    Shot("widgets.png");
    Run(2);
    EXPECT_EQ(counter.coinText->GetText(), "500");
}

}  // namespace
