/*
 * Shows the coin total while enabled and animates it on request without touching the store.
 * Enabling draws the stored amount and subscribes to both currency events; disabling drops the
 * same two subscriptions. The pace and delay come from CashView's constants, so both counters run
 * in step for the same request.
 */
#include "Kit/CashCounter/CashUpdateView.h"

#include <algorithm>

#include "Kit/CashCounter/CashText.h"
#include "Kit/CashCounter/CashView.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Tween/Tween.h"

void CashUpdateView::OnEnable() {
    // Changes made while this was disabled were not heard, so the amount is read afresh.
    ShowAmount();
    EventManager::OnUpdateCurrency += {this, &CashUpdateView::HandleUpdateCurrency};
    EventManager::OnAnimateCash += {this, &CashUpdateView::HandleAnimateCash};
}

void CashUpdateView::OnDisable() {
    EventManager::OnUpdateCurrency -= {this, &CashUpdateView::HandleUpdateCurrency};
    EventManager::OnAnimateCash -= {this, &CashUpdateView::HandleAnimateCash};
}

void CashUpdateView::HandleUpdateCurrency(Currency currency) {
    if (currency == Currency::Coins) ShowAmount();
}

bool CashUpdateView::HandleAnimateCash(AnimateCashModel model) {
    const double from = CurrencyManager::GetCurrency(Currency::Coins);
    const float seconds = std::min(float(model.Cash) * CashView::kSecondsPerCoin, CashView::kMaxCountSeconds);
    // The callback holds its own copy of the handle and tests it at each step, since the text can
    // go away before the count ends.
    Handle<Text> text = Cash;
    _animation = Tween::Virtual(*this, float(from), float(from + model.Cash), seconds,
                                [text](float value) {
                                    if (text) text->SetText(CashText(value));
                                })
                     .SetDelay(CashView::kCountDelay)
                     .SetEase(Ease::Linear);
    // True only while some CashView is subscribed, because that counter will make the credit;
    // answering true with none open would leave the coins unpaid.
    return CashView::CreditingCount() > 0;
}

void CashUpdateView::ShowAmount() {
    if (Cash) Cash->SetText(CashText(CurrencyManager::GetCurrency(Currency::Coins)));
}
