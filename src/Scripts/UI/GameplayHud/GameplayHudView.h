#pragma once

#include <any>
#include <string_view>

#include "Kit/ObserverSystem/Event.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Core/Math.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/GameplayHud/GameplayHudViewRefs.h"
#include "Scripts/Utility/CommonUtil.h"

/// The heads-up display over a running level: the level's caption over the timer, the replay and pause buttons in
/// the top corners and the booster bar's place at the bottom. It flashes a red glow when the time runs low, plays a
/// banner before each hard and very hard level, and offers the remove-ads view after enough interstitials.
///
/// The level's state machine shows it as the level scene starts; it then stays open while levels follow each other
/// in place, and every level load puts its replay button and its warning sound back to the level's start.
class GameplayHudView : public BaseUIViewController<GameplayHudViewRefs> {
public:
    /// The preference that keeps the interstitial count at which the remove-ads offer last showed.
    static constexpr std::string_view REMOVE_ADS_OFFER_LAST_SHOWN = "REMOVE_ADS_OFFER_LAST_SHOWN";
    /// The intro's timings: the overlay's fades and its darkness, the banner's drop and fade, the icon and caption
    /// sliding in.
    static constexpr float kOverlayFadeSeconds = 0.3f;
    static constexpr float kOverlayAlpha = 0.6f;
    static constexpr float kBannerInSeconds = 0.5f;
    static constexpr float kBannerOutSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr Vec2 kBannerFrom{0, 1500};
    static constexpr Vec2 kIconFrom{-1000, 0};
    static constexpr Vec2 kCaptionFrom{1000, 0};

    /// Declared for the older screens; nothing raises it.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    /// Opens the HUD; the developer's buttons show only with the settings' debug flag.
    void Show(const std::any& model) override;

    /// The buttons: the pause view, the retry view, the debug view, and the camera's ink-line pass.
    void Pause();
    void Replay();
    void OpenDebugPopupButton();
    void TogglePostProcessing();

    /// Writes "Level N" from the shared level number.
    void SetLevelText();
    /// Shows the pause and replay buttons and the booster bar, except on the first level, which has none.
    void SetUI();
    /// Hides the pause and replay buttons while the magnet aims.
    void HideUI();
    /// A level was placed: replay waits for the first touch, the warning may sound again, the offer is checked.
    void HandleLevelLoaded();
    /// The player touched the level: it can be replayed.
    void HandleLevelStarted();
    /// The timer's warning beat: a red flash, with the warning sound the first time in a level.
    void OnTimerRedBeep();
    /// The level's transition has ended: a hard level's intro plays.
    void HandleTransitionComplete();

    /// Shows the remove-ads view when enough interstitials have been watched since it last showed.
    void CheckRemoveAdsOffer();
    /// Shows a hard level's header and plays its banner; nothing for a normal level.
    void CheckLevelDifficultyIntro();

    bool IsPlayedOnce() const { return isPlayedOnce; }

protected:
    void OnStart() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void Initialize() override;

private:
    void PlayBanner(GameEnum::LevelDifficulty difficulty);
    IntVariable& CurrentLevel() const;

    bool isPlayedOnce = false;
    Vec3 hardBannerStartPosition{0};
    Vec2 _iconPosition{0}, _captionPosition{0};
    CommonUtil::TweenList _tweens;
    CommonUtil::TweenList _introTweens;
    std::vector<ListenerId> _clicks;
};
