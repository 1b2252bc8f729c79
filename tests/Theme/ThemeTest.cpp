/*
 * Builds screens from the theme's parts and checks them as drawn, as laid out on two phone sizes,
 * and as animated when a view is shown. One popup layout serves both the size test, which starts
 * its transition by hand, and the transition test, where show and hide events drive it through the
 * view controller. The drawing tests also save screenshots for a person to look at. Animations
 * advance only when a test steps the engine, so state can be read between frames.
 */
#include <gtest/gtest.h>

#include "Kit/Events/ViewEvents.h"
#include "Kit/UIView/UIViewController.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Localization.h"
#include "Platform/UITestSupport.h"
#include "Theme/Backdrop.h"
#include "Theme/Badge.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"
#include "Theme/ProgressBar.h"

using namespace ui_test;

namespace {

/// The refs of a popup as a view's layout fills them.
struct RetryRefs {
    // Plain pointers to components that belong to the nodes; they are null until the layout has
    // been built and hold only as long as those nodes do.
    Button* btnClose = nullptr;
    Theme::IconImage* minusOneLive = nullptr;
    Text* txtDescription = nullptr;
    Button* replayLevelButton = nullptr;
};

// Builds the popup under the given root and records its parts. The titles and messages are keys
// into the localization table, and the last argument names a part: under a root called "Retry",
// "btnClose" becomes the reference name "Retry/btnClose".
void BuildRetryLayout(Node& root, RetryRefs& refs) {
    auto popup = Theme::Popup(root, "Retry.Title");
    refs.btnClose = popup.CloseButton("btnClose");
    refs.minusOneLive = popup.body.Icon("heart-minus", Size::Hero, "minusOneLive");
    refs.txtDescription = popup.body.Text(TextStyle::Body, "Retry.Message", "txtDescription");
    refs.replayLevelButton = popup.body.Button("Common.Retry", ButtonStyle::Primary, "replayLevelButton");
}

/// A screen's interface: the backdrop, and a canvas over it.
Node& MakeScreen() {
    Theme::Backdrop();
    return MakeCanvas(0, "Screen").node();
}

void SaveShot(const std::string& path) {
    std::string error;
    // A failed assertion leaves only this helper, so the calling test carries on with its other
    // checks.
    ASSERT_TRUE(Display::SaveScreenshot(path, error)) << error;
}

/// Every part of the look on one screen, as a person checks it beside the reference.
void BuildSampler(Node& screen) {
    UIRect& area = UIRect::Create(screen, "Sampler");
    area.Stretch({40, 40, 40, 50});
    auto& column = area.node().Add<VerticalLayoutGroup>();
    column.spacing = 34;
    column.childAlignment = TextAnchor::UpperCenter;
    // The column sizes its children but does not stretch them to fill spare room, so rows keep
    // their preferred size and sit centred at the top.
    column.controlChildWidth = column.controlChildHeight = true;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    Theme::Box box(area.node(), "Sampler");

    Theme::Box top = box.Row(40);
    top.Pill("heart", "lives")->SetText("5 Full");
    top.Pill("coin", "coins")->SetText("1280");
    top.IconButton("settings", ButtonStyle::Round, "settings");

    Theme::Box round = box.Row(30);
    for (const char* icon : {"retry", "pause", "home", "shop", "play"}) round.IconButton(icon, ButtonStyle::Round);

    Theme::Box boosters = box.Row(34);
    const std::pair<const char*, int> kBoosters[] = {{"snowflake", 2}, {"hammer", 1}, {"magnet", 0}, {"rocket", 2}};
    for (auto [icon, count] : kBoosters) {
        Button* button = boosters.IconButton(icon, ButtonStyle::Booster);
        Theme::Badge& badge = Theme::AddBadge(button->node(), count);
        // A booster with none left shows a plus in place of the number; the magnet is the case
        // here.
        if (count == 0) badge.ShowPlus();
    }

    Theme::Box card = box.Card();
    card.Text(TextStyle::Heading)->SetText("Heading");
    card.Text(TextStyle::Counter)->SetText("<sprite name=\"clock\"> 01:35   <sprite name=\"coin\"> 240");
    auto* bar = card.Progress("progress");
    // The bar's fill and its label are set apart from each other: 0.66 is simply close to 12 / 18.
    bar->SetValue(0.66f);
    bar->SetLabel("12 / 18");

    Theme::Box buttons = box.Row(24);
    buttons.Button("Continue", ButtonStyle::Primary);
    Theme::SetButtonSize(*buttons.Button("Get x2 <sprite name=\"coin\"> 80", ButtonStyle::Advert), {500, 156});
    Theme::Box more = box.Row(24);
    Theme::SetButtonSize(*more.Button("Give up", ButtonStyle::Danger), {400, 156});
    Theme::SetButtonSize(*more.Button("Later", ButtonStyle::Neutral), {400, 156});
    more.IconButton("close", ButtonStyle::Close);

    Theme::Box icons = box.Row(12);
    Theme::Box icons2 = box.Row(12);
    int i = 0;
    // The first 16 icons go to the first row and the rest to the second, since a single row would
    // have to hold the whole list.
    for (std::string_view name : Theme::kIconNames) (i++ < 16 ? icons : icons2).Icon(name, Size::Small);
    Theme::Box labels = box.Row(40);
    labels.Text(TextStyle::Label)->SetText("REWARDS");
    labels.Text(TextStyle::Reward)->SetText("+ 40");
    labels.Text(TextStyle::Title)->SetText("Title");
}

class ThemeTest : public HeadlessUI {
protected:
    void SetUp() override {
        HeadlessUI::SetUp();
        // The icons are loaded from the real asset folder, so the roots are set before a test
        // builds anything.
        Assets::SetRoots(Assets::DefaultRoot(""));
        Tween::Install();
        // The keys used by the popup layout need their texts here first, as the size of the texts
        // affects the layout being checked.
        Localization::SetTable("en", {{"Retry.Title", "Out of moves"},
                                      {"Retry.Message", "Retry the level for one life?"},
                                      {"Common.Retry", "Retry"}});
    }
    void TearDown() override {
        // Sprites are dropped while the base fixture is still up, before it takes its own things
        // down.
        Sprites::Clear();
        HeadlessUI::TearDown();
    }
};

class ThemeSizesTest : public ThemeTest, public ::testing::WithParamInterface<Vec2> {
protected:
    // The window takes its size from the test parameter, so one test body runs once for each
    // phone.
    Vec2 WindowSize() const override { return GetParam(); }
    // Keeps the two sizes from writing over each other's screenshot: the 540 wide one has no
    // suffix.
    std::string Suffix() const { return GetParam().x == 540 ? "" : "-450"; }
};

}  // namespace

// Every icon loads and draws, and the sampler of the whole look is written for a person to check.
TEST_F(ThemeTest, SamplerDrawsEveryPart) {
    Node& screen = MakeScreen();
    BuildSampler(screen);
    Render();
    SaveShot("/tmp/theme-sampler.png");
    int icons = 0;
    // Icons inside pills and buttons are found too, so the count can exceed the number of names;
    // it must not be lower.
    for (auto* icon : screen.GetAllInChildren<Theme::IconImage>()) {
        EXPECT_TRUE(icon->sprite.IsValid()) << icon->Icon();
        ++icons;
    }
    EXPECT_GE(icons, int(Theme::kIconNames.size()));
    for (std::string_view name : Theme::kIconNames) EXPECT_NE(Sprites::Find(name), nullptr) << name;
}

// A popup fits the narrow and the wide phone alike: every button is on screen, at least 44 px each way, and
// tappable once the popup has scaled in.
TEST_P(ThemeSizesTest, PopupButtonsStayTappableAndOnScreen) {
    Node& screen = MakeScreen();
    // The node's name matters: it becomes the first part of the reference names checked at the
    // end.
    Node& view = UIRect::Create(screen, "Retry").node();
    RetryRefs refs;
    BuildRetryLayout(view, refs);
    // No view controller is at work here, so the test starts the transition itself, then steps 30
    // frames for the popup to settle before buttons are measured.
    view.Get<Theme::PopupTransition>()->Show();
    for (int frame = 0; frame < 30; ++frame) Engine::Step(kFrame);
    Render();
    SaveShot("/tmp/theme-popup" + Suffix() + ".png");

    const Vec2 window = GetParam();
    const auto buttons = UI::VisibleButtons();
    // Close and retry. The count is asserted first because the loop below would pass without
    // checking anything if no button were visible.
    ASSERT_EQ(buttons.size(), 2u);
    for (const auto& info : buttons) {
        EXPECT_TRUE(info.tappable) << info.button->refName;
        EXPECT_GE(info.rect.width, 44) << info.button->refName;
        EXPECT_GE(info.rect.height, 44) << info.button->refName;
        EXPECT_GE(info.rect.x, 0) << info.button->refName;
        EXPECT_GE(info.rect.y, 0) << info.button->refName;
        EXPECT_LE(info.rect.x + info.rect.width, window.x) << info.button->refName;
        EXPECT_LE(info.rect.y + info.rect.height, window.y) << info.button->refName;
    }
    EXPECT_EQ(refs.replayLevelButton->refName, "Retry/replayLevelButton");
    EXPECT_EQ(refs.btnClose->refName, "Retry/btnClose");
}

// Makes two runs of the test, one for a narrow and tall window and one for a wider and shorter
// one.
INSTANTIATE_TEST_SUITE_P(Phones, ThemeSizesTest, ::testing::Values(Vec2(540, 960), Vec2(450, 1000)));

namespace {

class RetryViewRefs : public BaseUIViewRefs {
public:
    RetryRefs parts;
};

// A view with nothing of its own to do: the empty overrides leave just what the base class does
// when a view is shown and hidden.
class RetryView : public BaseUIViewController<RetryViewRefs> {
protected:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};

class PopupTransitionTest : public WindowlessUI {
protected:
    void SetUp() override {
        WindowlessUI::SetUp();
        Tween::Install();
        // Registers the builder under the name by which the tests later find the view's node. The
        // refs are added and filled before the controller joins them on the same node.
        Catalogue::Register("Retry", [](Node& root) {
            BuildRetryLayout(root, root.Add<RetryViewRefs>().parts);
            root.Add<RetryView>();
        });
        Node& canvas = MakeCanvas().node();
        Node& container = UIRect::Create(canvas, "Views").node();
        container.Get<UIRect>()->Stretch();
        // The local reference hides the member of the same name, so the member has to be reached
        // through this.
        this->container = &container;
        Node& views = SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIViewRefs>().ViewContainer = container;
                root.Add<UIViewController>();
            },
            nullptr, "UIViewController");
        views.Get<UIViewController>()->Show({});
        // The game's clock stands still: a popup still comes in.
        Time::SetScale(0);
    }
    void Run(double seconds) {
        // Rounds to the nearest frame count; plain truncation could lose a frame when the division
        // lands just below a whole number.
        for (int frames = int(std::lround(seconds / kFrame)); frames > 0; --frames) Engine::Step(kFrame);
    }
    /// The popup's parts once the view has been made.
    Node& Panel() const { return *container->Find("Retry/Panel"); }
    float DimAlpha() const { return container->Find("Retry/Dim")->Get<CanvasGroup>()->alpha; }
    const RetryRefs& Parts() const { return container->Find("Retry")->Get<RetryViewRefs>()->parts; }

    Node* container = nullptr;
};

}  // namespace

// Shown as a view, a Theme popup grows in from 0.8 over the fading-in dim, and takes touches only once it has
// settled, in real time. Closed halfway, it comes in from the start the next time.
TEST_F(PopupTransitionTest, PopupScalesInOverTheDimInRealTime) {
    EventManager::DoFireShowViewEvent({Views::Retry});
    // No frame has run yet, so this is the state set by showing alone: small panel, clear dim,
    // buttons off.
    EXPECT_FLOAT_EQ(Panel().LocalScale().x, Theme::PopupTransition::kStartScale);
    EXPECT_EQ(DimAlpha(), 0);
    EXPECT_FALSE(Parts().replayLevelButton->IsInteractable());

    // Far enough for panel and dim to have moved, but short of the end, so touches are still
    // refused. Time scale is 0 here, so movement at all proves that real time drives it.
    Run(0.1);
    EXPECT_GT(Panel().LocalScale().x, Theme::PopupTransition::kStartScale);
    EXPECT_GT(DimAlpha(), 0);
    EXPECT_FALSE(Parts().btnClose->IsInteractable());
    // Hidden and shown again with no frame between, which must drop the half-done animation
    // instead of resuming it.
    EventManager::DoFireHideViewEvent(Views::Retry);
    EventManager::DoFireShowViewEvent({Views::Retry});
    EXPECT_FLOAT_EQ(Panel().LocalScale().x, Theme::PopupTransition::kStartScale) << "shown again from the start";

    // Counts the full duration from the second showing, with 0.05 s to spare; the 0.1 s run
    // earlier does not shorten it.
    Run(Theme::PopupTransition::kShowSeconds + 0.05);
    EXPECT_FLOAT_EQ(Panel().LocalScale().x, 1);
    EXPECT_EQ(DimAlpha(), 1);
    EXPECT_TRUE(Parts().replayLevelButton->IsInteractable());
    EXPECT_TRUE(Parts().btnClose->IsInteractable());
}
