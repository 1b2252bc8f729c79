/*
 * Shows one currency and turns each animate-cash request into a delayed count whose end credits
 * the store. Until then the amount waits in _pending, which is the record of what is still owed. A
 * credit leaves that list before it is paid, either when its count completes or when
 * CompletePendingCredits settles everything early, so the two paths cannot both pay it. The
 * file-wide counter tells other code whether a subscribed CashView exists.
 */
#include "Kit/CashCounter/CashView.h"

#include <algorithm>

#include "Kit/CashCounter/CashText.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Core/Log.h"
#include "Platform/Tween/Tween.h"

namespace {
// Shared by every CashView and changed only on subscribing and unsubscribing; it counts open
// counters, not credits in progress.
int crediting = 0;
}  // namespace

int CashView::CreditingCount() { return crediting; }

void CashView::Show(const std::any& model) {
    BaseUISubViewController<CashViewRefs>::Show(model);
    ShowAmount();
}

void CashView::RegisterEvents() {
    // The flag makes repeated calls harmless: a second registration would subscribe twice and
    // raise the shared count twice.
    if (_registered) return;
    _registered = true;
    ++crediting;
    EventManager::OnUpdateCurrency += {this, &CashView::HandleUpdateCurrency};
    EventManager::OnAnimateCash += {this, &CashView::HandleAnimateCash};
}

void CashView::UnregisterEvents() {
    // OnDisable may come after the events were already dropped; without this test the shared count
    // would fall too low and CashUpdateView would answer wrongly.
    if (!_registered) return;
    _registered = false;
    --crediting;
    EventManager::OnUpdateCurrency -= {this, &CashView::HandleUpdateCurrency};
    EventManager::OnAnimateCash -= {this, &CashView::HandleAnimateCash};
}

void CashView::OnDisable() {
    // Unsubscribing first means no new request can reach this counter while the owed credits are
    // settled.
    UnregisterEvents();
    CompletePendingCredits();
}

void CashView::OnPause(bool paused) {
    if (paused) CompletePendingCredits();
}

void CashView::OnQuit() { CompletePendingCredits(); }

void CashView::HandleUpdateCurrency(Currency currency) {
    if (currency == CashType) ShowAmount();
}

bool CashView::HandleAnimateCash(AnimateCashModel model) {
    Log::Info(">>> OnAnimateCash: {} {}", model.Cash, model.Offset);
    const double from = CurrencyManager::GetCurrency(CashType);
    const double cash = model.Cash;
    // The time grows with the amount up to a limit: 20 coins take 0.6 seconds, 50 reach 1.5, and
    // 200 take 1.5 as well.
    const float seconds = std::min(float(cash) * kSecondsPerCoin, kMaxCountSeconds);
    Handle<Text> text = _ViewRefs ? _ViewRefs->CashText : Handle<Text>();
    _animation = Tween::Virtual(*this, float(from), float(from + cash), seconds,
                                [text](float value) {
                                    if (text) text->SetText(CashText(value));
                                })
                     .SetDelay(kCountDelay)
                     .SetEase(Ease::Linear);
    // Recorded as owed before the completion callback is attached, so that callback can find its
    // entry.
    _pending.push_back({cash, _animation});
    // The handle is found again by its count, since several requests may be counting at once.
    TweenHandle count = _animation;
    _animation.OnComplete([this, count] {
        const auto found =
            std::find_if(_pending.begin(), _pending.end(), [&](const PendingCredit& p) { return p.count == count; });
        // No entry means CompletePendingCredits already took this credit, so nothing more is paid.
        if (found == _pending.end()) return;
        // The amount is copied out because erasing the entry invalidates the iterator.
        const double credit = found->cash;
        _pending.erase(found);
        Credit(credit);
    });
    if (_ViewRefs && _ViewRefs->Light) {
        Handle<Node> light = _ViewRefs->Light;
        Tween::DelayedCall(*this, kLightOffDelay, [light] {
            if (light) light->SetActive(false);
        });
    }
    return true;
}

void CashView::CompletePendingCredits() {
    // The list is emptied before anything is paid, so a completion or a nested call that arrives
    // during the loop finds nothing to pay again.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& credit : pending) {
        // The count is stopped before paying, so it no longer writes its in-between values over
        // the final amount.
        credit.count.Kill();
        Credit(credit.cash);
    }
    if (!pending.empty()) ShowAmount();
}

void CashView::Credit(double cash) { CurrencyManager::AddCurrency(CashType, cash, false); }

void CashView::ShowAmount() {
    if (_ViewRefs && _ViewRefs->CashText)
        _ViewRefs->CashText->SetText(CashText(CurrencyManager::GetCurrency(CashType)));
}
