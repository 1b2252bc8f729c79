#pragma once

#include <vector>

#include "Kit/CashCounter/AnimateCashModel.h"
#include "Kit/CashCounter/CashViewRefs.h"
#include "Kit/Currency/Currency.h"
#include "Kit/UIView/BaseUISubViewController.h"
#include "Platform/Tween/TweenHandle.h"

/// The kit cash counter of the market screens: it shows the kit store's amount of one currency and, on an
/// animate-cash request, counts up to the new amount and then credits the store itself.
///
/// A credit still counting is made at once when the counter closes or the app leaves the foreground or quits, so
/// closing the market mid-count never loses coins.
class CashView : public BaseUISubViewController<CashViewRefs> {
public:
    /// The wait before a count starts, and its pace and longest length.
    static constexpr float kCountDelay = 1.f;
    static constexpr float kSecondsPerCoin = 0.03f;
    static constexpr float kMaxCountSeconds = 1.5f;
    /// When the glow goes out after a request.
    static constexpr float kLightOffDelay = 2.25f;

    /// The currency it shows.
    Currency CashType = Currency::Coins;

    /// Opens it showing the amount held.
    void Show(const std::any& model) override;

    /// Counts the text up by the model's cash and credits the store when the count ends; answers true, since
    /// this counter takes the credit over.
    bool HandleAnimateCash(AnimateCashModel model);
    /// Shows the amount again when its currency changed.
    void HandleUpdateCurrency(Currency currency);
    /// Makes every credit still counting now.
    void CompletePendingCredits();

    /// The button handlers that no button is wired to: the market opens itself, and the add-coins press only
    /// plays the press effect.
    void OnClickOpenMarket() {}
    void OnClickAddCoins() { PlayButtonImpact(); }

    /// How many cash counters would credit an animate-cash request now (open and subscribed).
    static int CreditingCount();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    struct PendingCredit {
        double cash;
        TweenHandle count;
    };
    void ShowAmount();
    void Credit(double cash);

    TweenHandle _animation;
    std::vector<PendingCredit> _pending;
    bool _registered = false;
};
