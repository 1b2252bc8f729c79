#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "Features/Shop/ShopViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Kit/UIView/Views.h"
#include "Platform/Tween/Tween.h"

class UserResourcesObserver;

/// The shop screen: the player's coins and lives above the market's offers. It is the game menu's first panel and
/// also opens on its own over any view that lacks coins or lives. Over a level it holds the level while it is open;
/// on closing it lets the level go on unless the view left on top holds it too, and gives that view back the
/// currency counters it shows.
class ShopView : public BaseUIViewController<ShopViewRefs> {
public:
    /// The views under which the coin counter stays after the shop closes.
    static constexpr std::array coinsViews{Views::LevelComplete, Views::LevelFail, Views::Lives,     Views::Revive,
                                           Views::Booster,       Views::GameMenu,  Views::SpinWheel, Views::Pause};
    /// The views under which the lives counter stays.
    static constexpr std::array livesViews{Views::LevelFail, Views::Lives,     Views::Revive,
                                           Views::GameMenu,  Views::SpinWheel, Views::Pause};
    /// The views that keep the level's time standing: closing the shop over one of them must not start it again.
    static constexpr std::array kLevelHoldingViews{Views::Pause,     Views::Booster,   Views::Lives,
                                                   Views::Revive,    Views::LevelFail, Views::LoadoutGameplay,
                                                   Views::RemoveAds, Views::Retry};
    /// Real seconds after closing before the counters are given back, so the view underneath has taken the top.
    static constexpr float kRestoreDelay = 0.1f;
    /// Real seconds before a grant's amount counts up, and how long it counts.
    static constexpr float kGrantCountDelay = 1;
    static constexpr float kGrantCountSeconds = 1.5f;
    /// How often the lives countdown is written while the shop is open.
    static constexpr float kCountdownPeriod = 1;

    void Show(const std::any& model) override;
    void Hide() override;

    /// Hides the remove-ads offers once adverts are removed for good.
    void RemoveAdsOffers();
    /// Shows the gold-pass offer only while the season pass is open to the player and the gold pass is not theirs.
    void RemoveSeasonPassOffer();
    /// After closing: lets the level go on unless the view on top holds it, and shows that view's counters.
    void CheckLastEnabledCurrencies();
    /// Writes the coins, the lives and the time to the next life ("Max" when lives are full or the time is up).
    void SetCoinsAndLives(const std::string& time);
    /// Counts the coins up by a grant's `amount`, a moment after it was made.
    void UpdateCoins(int amount);
    /// Counts the lives up by a grant's `amount`, a moment after it was made.
    void UpdateLives(int amount);

protected:
    void OnUpdate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void CloseView();
    /// The counters as they stand now, the countdown read from the lives timer.
    void RefreshCounters();
    UserResourcesObserver& Resources() const;

    float _sinceCountdown = 0;
    /// Grants whose count-up is waiting or running: the countdown's tick leaves the counters to them meanwhile.
    int _grantsCounting = 0;
    std::vector<TweenHandle> _tweens;
};
