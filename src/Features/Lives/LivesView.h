#pragma once

#include <memory>

#include "Features/Lives/LivesViewRefs.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Currency/Currency.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Scene/Routine.h"
#include "Platform/UI/UIEvent.h"

/// The lives view: the player's lives and the time to the next free one, and two ways to refill now, for coins or
/// for a rewarded advert. It pauses a running level while open and shows both currencies.
///
/// A refill while a replay waits for lives (a retry without lives) runs that replay, for one life, and closes the
/// view; so does the free life that the clock brings while the view is open.
class LivesView : public BaseUIViewController<LivesViewRefs> {
public:
    /// Real seconds from a completed advert to its life: the heart has flown into the bar by then.
    static constexpr float kAdvertLifeSeconds = 2;
    static constexpr const char* kRefillPlacement = "rv_refill_lives";

    /// Opens the view: the lives, the coin price and the next-life countdown.
    void Show(const std::any& model) override;
    /// Closes it and stops the countdown.
    void Hide() override;

    /// Closes the view and lets a paused level run on.
    void HideView();
    /// Spends the refill's price (pending spends counted) for a full refill; too few coins opens the shop instead.
    void RefillByCoin();
    /// Shows a rewarded advert for one life; without one ready, a notice says so.
    void RefillByAds();
    /// Adds `amount` lives, runs a replay that waited for them, and closes.
    void ActualRefill(int amount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void WriteLivesTexts();
    void StartCountdown();
    Routine NextLifeCountdown();
    /// The lives changed while open (the clock's free life among them): shows them, and runs a waiting replay.
    void OnCurrencyUpdated(Currency currency);
    /// Runs a replay that waited for lives; false when none waited.
    bool RunPendingReplay();
    bool IsOpen() const;

    std::unique_ptr<TimeBasedLivesController> _tlc_free_lives;
    std::unique_ptr<TimeBasedLivesController> _tlc_infinite_lives;
    RoutineId _countdown;
    bool _refilling = false;
    ListenerId _close = 0, _byAds = 0, _byCoin = 0;
};
