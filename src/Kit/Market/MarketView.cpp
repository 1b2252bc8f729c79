/*
 * Drives the market popup and the bank popup from their refs. Showing the market refreshes its
 * offers, then its layout and coin counter; afterwards currency events rewrite the counter, and a
 * cash animation counts it up without crediting anything. The bank writes its limits from the game
 * configuration, enables its buy button by the coin balance and closes itself after a purchase.
 * Handlers added in RegisterEvents are removed in UnregisterEvents, and controls are checked
 * before use because a layout may leave them out.
 */
#include "Kit/Market/MarketView.h"

#include <fmt/format.h>

#include <algorithm>

#include "Kit/CashCounter/CashText.h"
#include "Kit/CashCounter/CashView.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Market/TextConstants.h"
#include "Kit/SpecialOffer/SpecialOfferViews.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "Scripts/UI/KitViews/KitText.h"

namespace Casual::Market {

// The market ----------------------------------------------------------------------------------------------------------

void MarketView::RegisterEvents() {
    // These events are static and outlive the view, so each subscription needs its counterpart in
    // UnregisterEvents. They come before the refs check, so a view without refs still listens.
    EventManager::OnAnimateCash += {this, &MarketView::OnAnimateCash};
    EventManager::OnUpdateCurrency += {this, &MarketView::OnCurrencyUpdateEvent};
    EventManager::OnScrollSnap += {this, &MarketView::HideMoreOffer};
    if (!_ViewRefs) return;
    if (_ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.AddListener(this, &MarketView::OnCloseButtonClicked);
    if (_ViewRefs->MoreOfferButton)
        _ViewRefs->MoreOfferButton->onClick.AddListener(this, &MarketView::OnMoreOfferButtonClicked);
}

void MarketView::UnregisterEvents() {
    EventManager::OnAnimateCash -= {this, &MarketView::OnAnimateCash};
    EventManager::OnUpdateCurrency -= {this, &MarketView::OnCurrencyUpdateEvent};
    EventManager::OnScrollSnap -= {this, &MarketView::HideMoreOffer};
    if (!_ViewRefs) return;
    if (_ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.RemoveListeners(*this);
    if (_ViewRefs->MoreOfferButton) _ViewRefs->MoreOfferButton->onClick.RemoveListeners(*this);
}

void MarketView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    // Items fill their texts before the layout is rebuilt, so that it measures the final contents.
    // The extra items are left out, as ShowMoreOffer refreshes them when they are revealed.
    for (auto& item : _ViewRefs->Items)
        if (item) item->OnItemShown();
    for (auto& item : _ViewRefs->SpecialItems)
        if (item) item->OnItemShown(EventManager::DoFireGetCurrentOfferModel().Model);
    RebuildLayouts();
    // Pads to two digits and drops decimals: 5 shows as 05, 1234 as 1234.
    if (_ViewRefs->Cash)
        _ViewRefs->Cash->SetText(fmt::format("{:02.0f}", CurrencyManager::GetCurrency(Currency::Coins)));
}

void MarketView::RebuildLayouts() { UI::RebuildLayout(true); }

void MarketView::OnCurrencyUpdateEvent(Currency currency) {
    if (currency == Currency::Coins) UpdateCurrency(CurrencyManager::GetCurrency(Currency::Coins));
}

void MarketView::UpdateCurrency(double value) {
    if (_ViewRefs && _ViewRefs->Cash) _ViewRefs->Cash->SetText(CashText(value));
}

bool MarketView::OnAnimateCash(AnimateCashModel model) {
    // The count starts from the balance as it is now and ends at that balance plus the grant, so
    // this has to run before the grant is credited. The leading 0 is not read.
    AnimateCash(0, CurrencyManager::GetCurrency(Currency::Coins), model.Cash, model.Offset);
    // Claiming the credit here would leave it unmade: only a crediting counter credits.
    return CashView::CreditingCount() > 0;
}

void MarketView::AnimateCash(double, double lastCash, double delta, float) {
    // Takes 0.03 s a coin, at most 1.5 s: 20 coins take 0.6 s, 50 or more take 1.5 s. From a
    // balance of 100, a grant of 20 shows 110 halfway and 120 at the end.
    const double duration = std::min(delta * 0.03, 1.5);
    // A count still running would go on writing the same text, so it ends before the new one
    // begins.
    _animation.Kill();
    Sequence sequence = Tween::NewSequence(*this);
    sequence.AppendInterval(1);
    sequence.Append(Tween::Virtual(*this, 0.f, 1.f, float(duration), [this, lastCash, delta](float value) {
                        UpdateCurrency(lastCash + delta * value);
                    }).SetEase(Ease::Linear));
    _animation = sequence;
}

void MarketView::OnMoreOfferButtonClicked() {
    PlayButtonImpact();
    ShowMoreOffer();
    if (_ViewRefs && _ViewRefs->Scroller) _ViewRefs->Scroller->SetEnabled(true);
}

void MarketView::ShowMoreOffer() {
    if (!_ViewRefs) return;
    for (auto& item : _ViewRefs->ExtraItems)
        if (item) {
            item->node().SetActive(true);
            item->OnItemShown();
        }
    if (_ViewRefs->MoreOfferButton) _ViewRefs->MoreOfferButton->node().SetActive(false);
    if (_ViewRefs->Scroller) _ViewRefs->Scroller->vertical = true;
    RebuildLayouts();
}

void MarketView::OnCloseButtonClicked() {
    PlayButtonImpact();
    EventManager::DoFireHideViewEvent();
}

// The bank ------------------------------------------------------------------------------------------------------------

namespace {
// Both limits fall back to 0 without a configuration; a balance of 0 then already meets the
// minimum.
int MinimumCash() { return Configs::GameConfigs ? Configs::GameConfigs->MinimumCashRequired : 0; }
int MaximumCash() { return Configs::GameConfigs ? Configs::GameConfigs->MaxCashLimit : 0; }
}  // namespace

void BankView::Initialize() {
    BaseUIViewController::Initialize();
    UpdateCashLimits();
}

void BankView::UpdateCashLimits() {
    if (!_ViewRefs) return;
    if (_ViewRefs->MinLimitCashText) _ViewRefs->MinLimitCashText->SetText(fmt::format("{}", MinimumCash()));
    if (_ViewRefs->MaxLimitCashText) _ViewRefs->MaxLimitCashText->SetText(fmt::format("{}", MaximumCash()));
}

void BankView::InitializeTexts() {
    // Fetches the refs itself, so the text does not depend on whether the base has set them yet.
    if (!_ViewRefs) _ViewRefs = Get<BankViewRefs>();
    if (_ViewRefs)
        KitText::SetKey(_ViewRefs->DescriptionText.Get(), TextConstants::PIGGY_BANK_DESCRIPTION,
                        {fmt::format("{}", MinimumCash())});
}

void BankView::RegisterEvents() {
    if (_ViewRefs && _ViewRefs->CloseButton)
        _ViewRefs->CloseButton->onClick.AddListener(this, &BankView::OnCloseButtonClicked);
    EventManager::PiggyBankPurchased += {this, &BankView::OnPiggyBankPurchased};
}

void BankView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.RemoveListeners(*this);
    EventManager::PiggyBankPurchased -= {this, &BankView::OnPiggyBankPurchased};
}

void BankView::OnPiggyBankPurchased() {
    // Goes through the close button's handler, so a purchase ends just like a tap on it, 0.1 s
    // later.
    Tween::DelayedCall(*this, 0.1f, [this] { OnCloseButtonClicked(); });
}

void BankView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    BankInAppItemView* item = _ViewRefs->InAppItem.Get();
    if (!item) return;
    // The minimum itself is enough: with a minimum of 500, 499 coins leave the button off and 500
    // turn it on.
    if (item->BuyButton)
        item->BuyButton->SetInteractable(CurrencyManager::GetCurrency(Currency::Coins) >= MinimumCash());
    item->OnItemShown();
}

void BankView::OnCloseButtonClicked() {
    PlayButtonImpact();
    (void)EventManager::DoFireGetViewActiveStatusEvent(Views::GameplayHud);
    EventManager::DoFireHideViewEvent();
}

}  // namespace Casual::Market
