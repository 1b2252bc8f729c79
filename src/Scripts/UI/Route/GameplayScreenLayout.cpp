/*
 * Builds the node trees of two older screens in code and hands the finished parts to the
 * components that drive them. The in-level screen puts its band, timer, caption and buttons under
 * one top node inside the safe area, and shares the caption and band between the screen and the
 * top bar component. The win page takes a themed popup and points the screen's fields at its
 * pieces. Parts are created before they are looked up, as later lines fetch components that the
 * builders add.
 */
#include "Scripts/UI/Route/GameplayScreenLayout.h"

#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Timer/LevelTimerLayout.h"
#include "Scripts/UI/Route/GameplayScreen.h"
#include "Scripts/UI/Route/RouteLayoutParts.h"
#include "Scripts/UI/Route/TopBarGameplayLayout.h"
#include "Scripts/UI/Route/TopBarGameplayUI.h"
#include "Scripts/UI/Route/WinScreen.h"
#include "Scripts/UI/Widgets/SafeArea.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Theme/Buttons.h"
#include "Theme/Metrics.h"
#include "Theme/Popup.h"
#include "Theme/Rects.h"

namespace {
using namespace RouteLayout;
using Theme::Place;
using Theme::Metrics::kIconButton;
using Theme::Metrics::kRim;

// The band behind the caption, the timer and the corner buttons; it runs up past the screen's top.
constexpr float kBandHeight = 320;
// Extra height above the band's anchor. It keeps the strip over the safe area covered and puts the
// upper rounded corners out of sight.
constexpr float kBandReach = 300;
constexpr float kBandRadius = 70;
// As the level HUD places them: the caption over the timer, the buttons level with it.
constexpr Vec2 kCaptionPosition{0, -92};
constexpr Vec2 kCaptionSize{560, 92};
constexpr float kCornerInset = 40;
constexpr float kCornerButtonY = -150;
// With a centred pivot the button's top edge lies at 380 - 60 = 320 below the top, just where the
// band ends, so it hangs under the replay button without covering the band.
constexpr float kDebugButtonY = -380;
constexpr float kDebugButtonSide = 120;

// `side` is the direction inwards from the screen's edge: 1 pins the button to the left, -1 to the
// right. The same sign turns the offset, so a positive inset always moves the button into the
// screen.
Button& CornerButton(Node& parent, const char* icon, const char* field, float side, float y, float size) {
    Button& button = Theme::MakeIconButton(parent, icon, ButtonStyle::Round, std::string("GameplayScreen/") + field);
    Theme::SetButtonSize(button, Vec2(size));
    UIRect& rect = *button.Get<UIRect>();
    const Vec2 anchor{side < 0 ? 1.f : 0.f, 1};
    rect.SetAnchors(anchor, anchor);
    // Half the size is added so that the inset is measured to the button's edge: a 120 button has
    // its centre 40 + 60 = 100 from the side.
    rect.SetAnchoredPosition({side * (kCornerInset + size * 0.5f), y});
    button.node().Add<WendrelButton>();
    return button;
}
}  // namespace

GameplayScreen& BuildGameplayScreenLayout(Node& parent) {
    UIRect& rect = UIRect::Create(parent, "GameplayScreen");
    rect.Stretch();
    auto& screen = rect.node().Add<GameplayScreen>();
    UIRect& safe = UIRect::Create(rect.node(), "SafeArea");
    safe.Stretch();
    safe.node().Add<Widgets::SafeArea>();

    UIRect& top = UIRect::Create(safe.node(), "TopBarGameplayUI");
    top.Stretch();
    UIRect& band = UIRect::Create(top.node(), "Band");
    band.SetAnchors({0, 1}, {1, 1});
    band.SetPivot({0.5f, 1});
    // The anchors span the parent's width, so the x value is added to it: the band sticks out by
    // one rim on each side.
    band.SetSizeDelta({2 * kRim, kBandHeight + kBandReach});
    // The pivot is at the top edge, which this lifts 300 above the anchor. The band is 620 high,
    // so its lower edge ends 320 below the anchor.
    band.SetAnchoredPosition({0, kBandReach});
    Image& face = RaisedFace(band.node(), kBandHeight + kBandReach, kBandRadius, DifficultyBands()[0]);

    LevelTimeCounter& timer = BuildLevelTimerLayout(top.node());
    TopBarGameplayUI& bar = AddTimerWarning(top.node(), timer);
    // The bar gets both the face and the full set of bands, so that it can change the face's look;
    // the first band is the one built in above.
    bar.background = &face;
    bar.backgroundSprites = DifficultyBands();

    UIRect& caption = Place(top.node(), "Caption", {0.5f, 1}, kCaptionPosition, kCaptionSize);
    LocalizedText& level =
        TranslatedLabel(caption.node(), TextStyle::Heading, "Route.Level", "GameplayScreen/localizedLevelText");
    // TranslatedLabel has put the Text on this node, so the lookup has to follow it. Without
    // wrapping, a long translation stays on one line.
    caption.node().Get<Text>()->SetWrap(false);
    screen.localizedLevelText = &level;
    // The same text serves two owners: the screen fills in its words and number, the top bar holds
    // it among its level texts.
    bar.levelTexts.emplace_back(caption.node().Get<Text>());

    // Replay sits on the left and pause on the right, level with each other; the debug button
    // below shares the left side.
    screen.replayButton = &CornerButton(top.node(), "retry", "replayButton", 1, kCornerButtonY, kIconButton);
    screen.pauseButton = &CornerButton(top.node(), "pause", "pauseButton", -1, kCornerButtonY, kIconButton);
    screen.openDebugPopupButton =
        &CornerButton(top.node(), "settings", "openDebugPopupButton", 1, kDebugButtonY, kDebugButtonSide);
    return screen;
}

WinScreen& BuildWinScreenLayout(Node& parent) {
    UIRect& rect = UIRect::Create(parent, "WinScreen");
    rect.Stretch();
    auto& screen = rect.node().Add<WinScreen>();
    screen.route = GameEnum::ScreenRoute::Win;
    // The container is the whole page, not the cream panel, which is kept separately as the
    // content.
    screen.container = &rect;
    Theme::PopupLayout popup = Theme::Popup(rect.node(), "LevelComplete.Title");
    screen.fadeBackground = popup.dim->Get<Image>();
    screen.winTextRT = popup.title->node().Get<UIRect>();
    UIRect& content = *popup.body.node().Get<UIRect>();
    screen.content = &content;
    popup.body.Icon("trophy", Size::Hero);
    screen.continueButton = popup.body.Button("Common.Continue", ButtonStyle::Primary, "continueButton");
    // The rect is taken from the button just made, so this line must stay after the one that
    // creates it.
    screen.continueButtonRT = screen.continueButton->node().Get<UIRect>();
    Theme::Box row = popup.body.Row(Theme::Metrics::kRowSpacing);
    screen.homeButton = row.IconButton("home", ButtonStyle::Round, "homeButton");
    screen.replayButton = row.IconButton("retry", ButtonStyle::Round, "replayButton");
    return screen;
}
