/*
 * Builds the level popups in code: each builder makes the component with its route, lays out
 * title, icon, texts and buttons, and hands the resulting widgets to the popup's fields. The
 * popups then do their own wiring through those fields, so a button that isn't assigned here has
 * no action. Shared records are passed as plain pointers that the popups don't own. The builders
 * don't open anything; a popup shows later through its route or its events.
 */
#include "Scripts/UI/Route/Popups/LevelPopupsLayout.h"

#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/LevelObserver.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/LevelComplete/ConfettiBurst.h"
#include "Scripts/UI/Route/Popups/LosePopup.h"
#include "Scripts/UI/Route/Popups/NoAdsLoadedPopup.h"
#include "Scripts/UI/Route/Popups/PausePopup.h"
#include "Scripts/UI/Route/Popups/ReplayPopup.h"
#include "Scripts/UI/Route/Popups/ReturnHomePopup.h"
#include "Scripts/UI/Route/Popups/RevivePopup.h"
#include "Scripts/UI/Route/Popups/WinPopup.h"
#include "Scripts/UI/Route/RoutePopupLayout.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Scripts/UI/Widgets/WidgetParts.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"

namespace {
using namespace Theme::Metrics;
using Route = GameEnum::ScreenRoute;

// The way home of the win popup sits on the panel's lower left corner, out of the ribbon's and the button's way.
constexpr Vec2 kHomeOffset{18, 18};
// The confetti is thrown from high on the screen's left.
constexpr Vec2 kConfettiFrom{40, 1300};

/// The level records that every level popup reports with.
template <class T>
void ShareLevelRecords(T& popup) {
    // Works for any popup that has these three fields under these names; one that lacks a field
    // doesn't compile. The pointers refer to the shared objects themselves, so a report made later
    // reads the values of that moment, not those at build time.
    popup.currentLevel = &SharedAssets::CurrentLevel();
    popup.levelObserver = &SharedAssets::LevelProgress();
    popup.levelBoosterObserver = &SharedAssets::LevelBoosters();
}
}  // namespace

// Unlike the other builders, this one also places two pieces by hand, the home button and the
// confetti, after the regular column of the body is done.
WinPopup& BuildWinPopup(Node& holder, std::string_view menuScene) {
    auto& popup = MakeRoutePopup<WinPopup>(holder, "WinPopup", Route::Win);
    // A won level is left only by its buttons.
    popup.isAbleToHideOnClickOutside = false;
    auto layout = LayOutRoutePopup(popup, "LevelComplete.Title", false);
    // The title is kept because the popup has a field for it; the other builders drop theirs.
    popup.localizedLevelCompleted = layout.title;
    Theme::IconImage* coin = layout.body.Icon("coin", Size::Hero);
    // The container is the node around the icon, not the icon itself, so it covers whatever the
    // body wraps the icon in.
    popup.coinContainer = coin->node().Parent()->Get<UIRect>();
    popup.coinText = layout.body.Text(TextStyle::Reward, {}, "coinText");
    popup.continueButton = layout.body.Button("Common.Continue", ButtonStyle::Primary, "continueButton");

    // The button is a child of the panel rather than of the body, so it can sit in the panel's
    // corner instead of in the row of contents.
    Button& home =
        Theme::MakeIconButton(*layout.panel, "home", ButtonStyle::Round, layout.body.RefName("returnHomeButton"));
    auto& homeRect = *home.Get<UIRect>();
    // Both anchors are on the same corner, so the offset of 18 by 18 is measured from there and
    // the button doesn't stretch with the panel.
    homeRect.SetAnchors({0, 0}, {0, 0});
    homeRect.SetAnchoredPosition(kHomeOffset);
    // Without this the panel's layout would place the button itself and override the position set
    // above.
    home.Get<LayoutElement>()->SetIgnoreLayout(true);
    popup.returnHomeButton = &home;

    // The confetti hangs from the popup's own node, outside the panel, so the panel's layout
    // doesn't move it.
    UIRect& confetti = UIRect::Create(popup.node(), "Confetti");
    confetti.SetAnchors({0, 0}, {0, 0});
    // A size of zero makes the rect a mere point: the burst starts 40 to the right of the popup's
    // lower left corner and 1300 above it.
    confetti.SetSizeDelta(Vec2(0));
    confetti.SetAnchoredPosition(kConfettiFrom);
    popup.fireworkFx = &confetti.node().Add<ConfettiBurst>();

    // Set one by one instead of through ShareLevelRecords, because this popup gets no progress
    // record; it takes the player's resources and the level data as well.
    popup.currentLevel = &SharedAssets::CurrentLevel();
    popup.userResourcesObserver = &UserResourcesObserver::Shared();
    popup.levelBoosterObserver = &SharedAssets::LevelBoosters();
    popup.levelDataContainer = &SharedAssets::LevelData();
    // The view is copied into a string that the popup owns, so the caller's text needn't live on
    // after the build.
    popup.menuScene = std::string(menuScene);
    return popup;
}

// Both buttons are needed here: with clicks outside turned off, the player leaves through replay,
// which closes the popup, or home, which loads the menu scene.
LosePopup& BuildLosePopup(Node& holder, std::string_view menuScene) {
    auto& popup = MakeRoutePopup<LosePopup>(holder, "LosePopup", Route::Lose);
    // A lost level is left only by its buttons.
    popup.isAbleToHideOnClickOutside = false;
    auto layout = LayOutRoutePopup(popup, "Revive.TitleFailed", false);
    layout.body.Icon("retry", Size::Hero);
    layout.body.Text(TextStyle::Body, "LosePopup.Message");
    popup.replayButton = layout.body.Button("Common.Retry", ButtonStyle::Primary, "replayButton");
    popup.returnHomeButton = layout.body.Button("Pause.Home", ButtonStyle::Danger, "returnHomeButton");
    ShareLevelRecords(popup);
    // Replaces the default scene name that the popup starts with.
    popup.menuScene = std::string(menuScene);
    return popup;
}

// No level records are set here: when a revive is refused, LosePopup hears of it and makes the
// loss report, so the two popups belong together.
RevivePopup& BuildRevivePopup(Node& holder) {
    auto& popup = MakeRoutePopup<RevivePopup>(holder, "RevivePopup", Route::Revive);
    auto layout = LayOutRoutePopup(popup, "RevivePopup.Title");
    layout.body.Icon("clock", Size::Hero);
    layout.body.Text(TextStyle::Body, "RevivePopup.Message");
    // Only the pill's text is kept, for the popup to write the cost into; the coin beside it stays
    // as built.
    popup.costText = layout.body.Pill("coin", "costText")->text;
    popup.reviveByDiamondButton = layout.body.Button("Common.Continue", ButtonStyle::Primary, "reviveByDiamondButton");
    popup.reviveByAdsButton = layout.body.Button("Revive.ContinueAd", ButtonStyle::Advert, "reviveByAdsButton");
    popup.userResourcesObserver = &UserResourcesObserver::Shared();
    popup.boosterDataObserver = &SharedAssets::BoosterData();
    return popup;
}

// The lives shop that this popup turns to when no life is left isn't among the popups built here.
ReplayPopup& BuildReplayPopup(Node& holder) {
    auto& popup = MakeRoutePopup<ReplayPopup>(holder, "ReplayPopup", Route::Replay);
    auto layout = LayOutRoutePopup(popup, "Retry.Title");
    layout.body.Icon("retry", Size::Hero);
    layout.body.Text(TextStyle::Body, "ReplayPopup.Message");
    popup.replayLevelButton = layout.body.Button("Common.Retry", ButtonStyle::Primary, "replayLevelButton");
    ShareLevelRecords(popup);
    popup.gameSetting = &SharedAssets::GameSettings();
    return popup;
}

// Takes no menu scene, since its home button only asks for the ReturnHome route; the popup on that
// route does the leaving.
PausePopup& BuildPausePopup(Node& holder) {
    auto& popup = MakeRoutePopup<PausePopup>(holder, "PausePopup", Route::Pause);
    auto layout = LayOutRoutePopup(popup, "Pause.Title");
    layout.body.Icon("pause", Size::Large);
    // Each row hands back its toggle. PausePopup::OnGameSettingLoaded is what brings the three in
    // line with the saved settings.
    popup.turnMusicToggle = SettingRow(layout.body, "music", "Pause.Music", "turnMusicToggle");
    popup.turnSoundToggle = SettingRow(layout.body, "sound", "Pause.Sound", "turnSoundToggle");
    popup.vibrationToggle = SettingRow(layout.body, "vibrate", "Pause.Vibration", "vibrationToggle");
    popup.replayLevelButton = layout.body.Button("Common.Retry", ButtonStyle::Neutral, "replayLevelButton");
    popup.returnHomeButton = layout.body.Button("Pause.Home", ButtonStyle::Danger, "returnHomeButton");
    ShareLevelRecords(popup);
    popup.gameSetting = &SharedAssets::GameSettings();
    return popup;
}

// The second step of the way home from the pause popup: it warns of the lost heart and carries the
// scene to load.
ReturnHomePopup& BuildReturnHomePopup(Node& holder, std::string_view menuScene) {
    auto& popup = MakeRoutePopup<ReturnHomePopup>(holder, "ReturnHomePopup", Route::ReturnHome);
    auto layout = LayOutRoutePopup(popup, "ReturnHomePopup.Title");
    layout.body.Icon("heart-minus", Size::Hero);
    layout.body.Text(TextStyle::Body, "Pause.LoseHeart");
    popup.homeButton = layout.body.Button("Pause.Home", ButtonStyle::Danger, "homeButton");
    ShareLevelRecords(popup);
    popup.gameSetting = &SharedAssets::GameSettings();
    popup.menuScene = std::string(menuScene);
    return popup;
}

// Needs neither records nor a scene, as its one button just closes it.
NoAdsLoadedPopup& BuildNoAdsLoadedPopup(Node& holder) {
    auto& popup = MakeRoutePopup<NoAdsLoadedPopup>(holder, "NoAdsLoadedPopup", Route::NoInternet);
    auto layout = LayOutRoutePopup(popup, "Notification.AdNotAvailableTitle", false);
    layout.body.Icon("no-wifi", Size::Hero);
    layout.body.Text(TextStyle::Body, "Notification.AdNotAvailable");
    popup.okButton = layout.body.Button("Common.Ok", ButtonStyle::Primary, "okButton");
    return popup;
}

// Any PopupFadeBackground node has to be in the holder before this call, because that class counts
// popups from the second child on. Nothing here looks for popups built earlier, so a second call
// would add another seven.
void BuildLevelPopups(Node& holder, std::string_view menuScene) {
    BuildWinPopup(holder, menuScene);
    BuildLosePopup(holder, menuScene);
    BuildRevivePopup(holder);
    BuildReplayPopup(holder);
    BuildPausePopup(holder);
    BuildReturnHomePopup(holder, menuScene);
    BuildNoAdsLoadedPopup(holder);
}
