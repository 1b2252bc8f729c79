/*
 * Runs the in-level HUD by answering events from the level loader, the timer, the magnet and its
 * own buttons. A level load switches replay off, re-arms the warning sound and may offer ad
 * removal; the level's start switches replay on; the end of the transition leads to the hard-level
 * intro, which CheckLevelDifficultyIntro prepares and PlayBanner animates after a delay. OnStart
 * must record the laid-out positions before the first banner, since PlayBanner moves those rects
 * and uses the records as targets. Flashes live in _tweens and the intro in _introTweens, so a new
 * intro can cancel an old one without touching a flash.
 */
#include "Scripts/UI/GameplayHud/GameplayHudView.h"

#include <fmt/core.h>

#include "Kit/Ads/AdsState.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Sounds/SoundsController.h"
#include "Monetization/Analytics/UserInfo.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Utility/Shown.h"
#include "Theme/Icons.h"
#include "Theme/Shapes.h"

namespace {
using Self = GameplayHudView;

// The getter and setter hold the group by reference, so it has to live as long as the tween still
// steps.
TweenHandle FadeGroup(CanvasGroup& group, float alpha, float seconds) {
    return Tween::To(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, seconds);
}

// Changes the alpha alone, so the image keeps its tint.
TweenHandle FadeImage(Image& image, float alpha, float seconds) {
    return Tween::To(
        image, [&image] { return image.color.a; }, [&image](float a) { image.SetAlpha(a); }, alpha, seconds);
}

TweenHandle MoveRect(UIRect& rect, Vec2 to, float seconds) {
    return Tween::To(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }, to,
        seconds);
}
}  // namespace

// Falls back to the shared level number when the refs are missing or name no variable of their
// own, so callers need no null check.
IntVariable& GameplayHudView::CurrentLevel() const {
    return _ViewRefs && _ViewRefs->currentLevel ? *_ViewRefs->currentLevel : SharedAssets::CurrentLevel();
}

void GameplayHudView::Initialize() {
    BaseUIViewController::Initialize();
    // Filled in only when empty, so settings chosen by a builder are kept.
    if (_ViewRefs && !_ViewRefs->gameSetting) _ViewRefs->gameSetting = &SharedAssets::GameSettings();
}

void GameplayHudView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    // Missing settings count as debug off, which hides both developer's buttons.
    const bool debug = _ViewRefs->gameSetting && _ViewRefs->gameSetting->IsDebug();
    SetShown(_ViewRefs->openDebugPopupButton, debug);
    SetShown(_ViewRefs->togglePostProcessing, debug);
    SetLevelText();
}

void GameplayHudView::OnStart() {
    if (!_ViewRefs) return;
    // Replay stays off until HandleLevelStarted turns it on.
    if (_ViewRefs->replayButton) _ViewRefs->replayButton->SetInteractable(false);
    // The banner, icon and caption are recorded where the layout put them. PlayBanner throws them
    // off to their starting points and needs these places to bring them back.
    if (_ViewRefs->rectBanner) hardBannerStartPosition = Vec3(_ViewRefs->rectBanner->AnchoredPosition(), 0);
    if (_ViewRefs->imgIcon) _iconPosition = _ViewRefs->imgIcon->Get<UIRect>()->AnchoredPosition();
    if (_ViewRefs->txtBar) _captionPosition = _ViewRefs->txtBar->Get<UIRect>()->AnchoredPosition();
}

void GameplayHudView::RegisterEvents() {
    if (_ViewRefs) {
        // A button the layout left out is skipped, so each of the four is optional.
        auto listen = [this](const Handle<Button>& button, void (Self::*method)()) {
            if (button) _clicks.push_back(button->onClick.AddListener(this, method));
        };
        listen(_ViewRefs->pauseButton, &Self::Pause);
        listen(_ViewRefs->replayButton, &Self::Replay);
        listen(_ViewRefs->openDebugPopupButton, &Self::OpenDebugPopupButton);
        listen(_ViewRefs->togglePostProcessing, &Self::TogglePostProcessing);
    }
    LevelLoader::setLevelNumberEvent += {this, &Self::SetLevelText};
    LevelLoader::startLevelEvent += {this, &Self::SetUI};
    // The magnet's dimming hides the corner buttons, and the reset event below runs SetUI to bring
    // them back.
    BoosterUI::dimBackgroundMagnetEvent += {this, &Self::HideUI};
    EventManager::OnResetDimBackgroundMagnetEvent += {this, &Self::SetUI};
    EventManager::OnLevelLoaded += {this, &Self::HandleLevelLoaded};
    EventManager::OnLevelStart += {this, &Self::HandleLevelStarted};
    EventManager::onTimerRedBeep += {this, &Self::OnTimerRedBeep};
    EventManager::OnLoadTransitionComplete += {this, &Self::HandleTransitionComplete};
}

void GameplayHudView::UnregisterEvents() {
    if (_ViewRefs) {
        // Click listeners are removed by their owner, this view, so the ids in _clicks aren't
        // needed for it and are simply dropped afterwards.
        for (const Handle<Button>* button : {&_ViewRefs->pauseButton, &_ViewRefs->replayButton,
                                             &_ViewRefs->openDebugPopupButton, &_ViewRefs->togglePostProcessing})
            if (*button) (*button)->onClick.RemoveListeners(*this);
    }
    _clicks.clear();
    // Each removal names the same object and method as its line in RegisterEvents; an event added
    // there needs its partner here.
    LevelLoader::setLevelNumberEvent -= {this, &Self::SetLevelText};
    LevelLoader::startLevelEvent -= {this, &Self::SetUI};
    BoosterUI::dimBackgroundMagnetEvent -= {this, &Self::HideUI};
    EventManager::OnResetDimBackgroundMagnetEvent -= {this, &Self::SetUI};
    EventManager::OnLevelLoaded -= {this, &Self::HandleLevelLoaded};
    EventManager::OnLevelStart -= {this, &Self::HandleLevelStarted};
    EventManager::onTimerRedBeep -= {this, &Self::OnTimerRedBeep};
    EventManager::OnLoadTransitionComplete -= {this, &Self::HandleTransitionComplete};
    // A flash or an intro cut short by the way home must not be left half shown for the next level.
    CommonUtil::StopAllTweens(_tweens);
    CommonUtil::StopAllTweens(_introTweens);
    _tweens.clear();
    _introTweens.clear();
    // Cancels a PlayBanner still waiting out introDelay, which would otherwise start a banner
    // after the HUD has let go of its events.
    Routines::StopAll(*this);
    // Set after the tweens are stopped, so no running flash can raise the glow again.
    if (_ViewRefs && _ViewRefs->canvasGroupRedAleart) _ViewRefs->canvasGroupRedAleart->alpha = 0;
    if (_ViewRefs) SetShown(_ViewRefs->levelIntro.Get(), false);
}

// Buttons -----------------------------------------------------------------------------------------------------------

void GameplayHudView::Pause() { EventManager::DoFireShowViewEvent({Views::Pause}); }

void GameplayHudView::Replay() { EventManager::DoFireShowViewEvent({Views::Retry}); }

void GameplayHudView::OpenDebugPopupButton() { EventManager::DoFireShowViewEvent({Views::Debug}); }

void GameplayHudView::TogglePostProcessing() {
    // Flips the flag on the main camera, so a second press restores it; without a main camera the
    // press does nothing.
    if (Camera* camera = Camera::Main()) camera->edgePass = !camera->edgePass;
}

// The level ---------------------------------------------------------------------------------------------------------

void GameplayHudView::SetLevelText() {
    if (!_ViewRefs || !_ViewRefs->localizedLevelText) return;
    // The word comes from the localization table and the number from CurrentLevel(): 24 gives
    // "Level 24" in English.
    _ViewRefs->localizedLevelText->SetText(fmt::format("{} {}", Localization::Get("Hud.Level"), CurrentLevel().value));
}

void GameplayHudView::SetUI() {
    if (!_ViewRefs) return;
    // The first level teaches the drag alone.
    const bool shown = CurrentLevel().value != 1;
    // The same flag both hides and shows, so the parts hidden on level 1 come back when level 2
    // starts.
    SetShown(_ViewRefs->pauseButton, shown);
    SetShown(_ViewRefs->replayButton, shown);
    SetShown(_ViewRefs->boosterButtons.Get(), shown);
}

// Leaves the booster bar as it is. SetUI undoes this, and on level 1 it keeps the buttons hidden.
void GameplayHudView::HideUI() {
    if (!_ViewRefs) return;
    SetShown(_ViewRefs->pauseButton, false);
    SetShown(_ViewRefs->replayButton, false);
}

void GameplayHudView::HandleLevelLoaded() {
    if (_ViewRefs && _ViewRefs->replayButton) _ViewRefs->replayButton->SetInteractable(false);
    // Lets the warning sound once more, as levels follow each other without the HUD being rebuilt.
    isPlayedOnce = false;
    CheckRemoveAdsOffer();
}

void GameplayHudView::HandleLevelStarted() {
    if (_ViewRefs && _ViewRefs->replayButton) _ViewRefs->replayButton->SetInteractable(true);
    // Cleared again here, so a beep between load and start doesn't use up the level's one warning
    // sound.
    isPlayedOnce = false;
}

void GameplayHudView::OnTimerRedBeep() {
    if (_ViewRefs && _ViewRefs->canvasGroupRedAleart) {
        CanvasGroup& group = *_ViewRefs->canvasGroupRedAleart;
        // Finished flashes are dropped on each beat, so the list doesn't grow while the timer
        // keeps beeping.
        std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
        // Two yoyo loops make one flash: up to 1, then back. With the default duration of 0.4 that
        // is 0.8 seconds in all.
        _tweens.push_back(FadeGroup(group, 1, _ViewRefs->duration)
                              .SetLoops(2, LoopType::Yoyo)
                              .SetEase(_ViewRefs->easeType)
                              .OnComplete([&group] { group.alpha = 0; }));
    }
    // Tested after the flash, so every beat flashes but only the first one in a level sounds.
    if (isPlayedOnce) return;
    SoundsController::PlaySound(SoundType::TimerWarn);
    isPlayedOnce = true;
}

void GameplayHudView::HandleTransitionComplete() { CheckLevelDifficultyIntro(); }

// The remove-ads offer ----------------------------------------------------------------------------------------------

void GameplayHudView::CheckRemoveAdsOffer() {
    // Reads the level from UserData, not from the shared variable that the caption uses.
    if (UserData::CurrentLevel() < RemoteConfig::ad_start_level || AdsState::AdsRemoved()) return;
    const int watched = UserInfo::WatchedInterstitialCount();
    if (watched < RemoteConfig::removeAdsOfferAfterInter) return;
    const int last = Preferences::GetInt(REMOVE_ADS_OFFER_LAST_SHOWN, -1);
    // A stored -1 means the offer has never shown. For instance, with a threshold of 3 and an
    // interval of 5, it first shows at 3 watched interstitials, stores 3, and is next due at 8.
    const bool due = last == -1 || watched >= last + RemoteConfig::removeAdsOfferAfterInterInterval;
    if (!due) return;
    // Stores the count before opening the view, so the next level load measures the interval from
    // this offer.
    Preferences::SetInt(REMOVE_ADS_OFFER_LAST_SHOWN, watched);
    EventManager::DoFireShowViewEvent({Views::RemoveAds});
}

// The hard-level intro ----------------------------------------------------------------------------------------------

void GameplayHudView::CheckLevelDifficultyIntro() {
    if (!_ViewRefs) return;
    // Both headers go first, so a normal level that follows a hard one doesn't keep its header.
    SetShown(_ViewRefs->objHeaderHard.Get(), false);
    SetShown(_ViewRefs->objHeaderVeryHard.Get(), false);
    const auto difficulty = CommonUtil::GetLevelDifficulty(UserData::CurrentLevel());
    if (difficulty == GameEnum::LevelDifficulty::Normal) return;
    // Normal has already returned, so whatever isn't Hard is treated as very hard, here and in
    // PlayBanner.
    const bool hard = difficulty == GameEnum::LevelDifficulty::Hard;
    SetShown(_ViewRefs->objHeaderHard.Get(), hard);
    SetShown(_ViewRefs->objHeaderVeryHard.Get(), !hard);

    // The banner's parts are hidden before their intro is shown; otherwise they would stand in
    // their final places during the delay. PlayBanner's callbacks switch them on.
    SetShown(_ViewRefs->rectBanner, false);
    SetShown(_ViewRefs->imgIcon, false);
    SetShown(_ViewRefs->txtBar, false);
    CommonUtil::StopAllTweens(_introTweens);
    _introTweens.clear();
    if (Image* overlay = _ViewRefs->imgOverlay.Get()) {
        // Starts from clear, whatever an earlier intro left, and darkens to 0.6 over 0.3 seconds.
        overlay->SetAlpha(0);
        _introTweens.push_back(FadeImage(*overlay, kOverlayAlpha, kOverlayFadeSeconds));
    }
    SetShown(_ViewRefs->levelIntro.Get(), true);
    // With the default delay the overlay is fully dark at 0.3 seconds and the banner starts at
    // 1.5. The routine belongs to this view, so UnregisterEvents can cancel it.
    Routines::After(
        *this, _ViewRefs->introDelay, [this, difficulty] { PlayBanner(difficulty); }, true);
}

// Uses the refs without a check: its caller has already returned if they were missing. It first
// dresses the banner for the difficulty, then builds one sequence that brings it in, holds it and
// clears the overlay.
void GameplayHudView::PlayBanner(GameEnum::LevelDifficulty difficulty) {
    GameplayHudViewRefs& refs = *_ViewRefs;
    const bool hard = difficulty == GameEnum::LevelDifficulty::Hard;
    if (refs.imgBanner) {
        const auto& face = hard ? refs.spHardBanner : refs.spVeryHardBanner;
        Theme::SetGradient(*refs.imgBanner, face.top, face.bottom);
    }
    if (refs.imgIcon) refs.imgIcon->SetIcon(hard ? refs.spIconHard : refs.spIconVeryHard);
    if (refs.txtBar) refs.txtBar->SetText(Localization::Get(hard ? "Hud.HardLevel" : "Hud.VeryHardLevel"));
    SoundsController::PlaySound(SoundType::HardLevel);
    if (!refs.rectBanner) return;

    UIRect& banner = *refs.rectBanner;
    CanvasGroup* group = banner.Get<CanvasGroup>();
    auto sequence = Tween::NewSequence(*this);
    sequence.AppendCallback([&banner, group] {
        banner.node().SetActive(true);
        banner.SetAnchoredPosition(kBannerFrom);
        if (group) group->alpha = 0;
    });
    // Despite its name, hardBannerStartPosition is where the drop ends: the place recorded in
    // OnStart. The fade joined below runs alongside the drop.
    sequence.Append(MoveRect(banner, Vec2(hardBannerStartPosition), kBannerInSeconds).SetEase(Ease::OutExpo));
    if (group) sequence.Join(FadeGroup(*group, 1, kBannerInSeconds));
    UIRect* icon = refs.imgIcon ? refs.imgIcon->Get<UIRect>() : nullptr;
    UIRect* caption = refs.txtBar ? refs.txtBar->Get<UIRect>() : nullptr;
    // The icon and caption appear once the banner has landed, 1000 units out on opposite sides,
    // and slide in together.
    sequence.AppendCallback([icon, caption] {
        if (icon) icon->node().SetActive(true), icon->SetAnchoredPosition(kIconFrom);
        if (caption) caption->node().SetActive(true), caption->SetAnchoredPosition(kCaptionFrom);
    });
    if (icon) sequence.Append(MoveRect(*icon, _iconPosition, kSlideSeconds));
    if (caption) sequence.Join(MoveRect(*caption, _captionPosition, kSlideSeconds));
    // With every part present and the default stay, the sequence lasts 0.5 in, 0.35 slide, 0.75
    // stay, 0.5 out and 0.3 for the overlay: 2.4 seconds.
    sequence.AppendInterval(refs.bannerStayDur);
    if (group) sequence.Append(FadeGroup(*group, 0, kBannerOutSeconds));
    if (Image* overlay = refs.imgOverlay.Get()) sequence.Append(FadeImage(*overlay, 0, kOverlayFadeSeconds));
    sequence.AppendCallback([this] {
        if (_ViewRefs) SetShown(_ViewRefs->levelIntro.Get(), false);
    });
    // Kept so that UnregisterEvents or the next intro can stop it midway.
    _introTweens.push_back(sequence);
}
