#pragma once

#include <memory>
#include <vector>

#include "Features/Lives/EmptyAddLifeViewRefs.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

/// The kit's out-of-lives view, over the kit store's lives and coins: a refill of five lives for coins when none is
/// left, one life for an advert otherwise, and, when the view carries the offer, 15 minutes of infinite lives for an
/// advert. Its free-life countdown fills the kit store's lives.
class EmptyAddLifeView : public BaseUIViewController<EmptyAddLifeViewRefs> {
public:
    static constexpr int kLivesForCoins = 5;
    static constexpr float kInfiniteLivesSeconds = 900;
    /// The offer panel shows this long after a refresh, and the main panel moves over this time to make room.
    static constexpr float kOfferDelaySeconds = 0.5f;
    static constexpr float kPanelMoveSeconds = 0.1f;
    static constexpr float kPanelRaise = 225;
    static constexpr const char* kAddLifePlacement = "rv_add_live";
    static constexpr const char* kInfinitePlacement = "rv_unlimited_live_15_mints";

    /// Whether the infinite-lives offer is part of this view.
    bool unlimitedLives15mints = false;
    /// The kit store's lives as a whole number, as last shown.
    int livesCount = 0;

    void Show(const std::any& model) override;
    /// Closes the view and its offer panel.
    void Hide() override;

    /// Shows the kit lives, the button that fits them, and "MAX" or the countdown to the next free life.
    void UpdateLivesView();
    /// Buys five kit lives for the refill's kit coins; too few opens the coins view.
    void FillLivesWithCoins();
    /// One kit life for a rewarded advert.
    void GetLifeOnAd();
    /// 15 minutes of infinite lives for a rewarded advert.
    void WatchAdForUnlimitedLives();

protected:
    void OnDestroy() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    Routine FreeLivesCountdown();
    void AfterGrant();

    std::unique_ptr<TimeBasedLivesController> _tlc_free_lives;
    RoutineId _countdown;
    std::vector<TweenHandle> _tweens;
    ListenerId _close = 0, _fill = 0, _getLife = 0, _watch = 0;
};
