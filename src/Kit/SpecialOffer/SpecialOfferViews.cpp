/*
 * Shows one timed offer in three places: an item in the market, a small button and a popup. Each
 * keeps the offer or timer it was shown with as `listener`, fills its labels from it and starts a
 * countdown that ticks once a second, with its id in `timerRoutine`. When OnUpdateNewOffer is
 * raised, each stops that countdown and loads again from the same listener, which is how a new
 * offer or a new time reaches the screen. A purchase ends in Grant, which pays through both reward
 * controllers before it claims the offer.
 */
#include "Kit/SpecialOffer/SpecialOfferViews.h"

#include "Kit/CashCounter/CashText.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"

namespace Casual::Market {

namespace {
// Each link may be null, and -1 then stands for no time: the CountDown loops run only while the
// value is at least 0, so they end before their first tick.
double Remaining(IOffer* offer) {
    ITimer* timer = offer ? offer->iTimer() : nullptr;
    SpecialOfferTimeController* clock = timer ? timer->Timer() : nullptr;
    return clock ? clock->RemainingTime() : -1;
}

const SpecialOfferItemData* DataOf(IOffer* offer) {
    IOfferData* data = offer ? offer->iOfferItemData() : nullptr;
    return data ? data->OfferItemData() : nullptr;
}
}  // namespace

// The item that sells the offer -----------------------------------------------------------------------------------

// It pays the offer the player saw, even when the turn moved on while the store's sheet was open; only an offer still
// on sale makes way for the next.
void SpecialOfferInAppItemView::Grant() {
    // Only the MarketItemData part is copied from ProductData; whatever SpecialOfferItemData adds
    // keeps its default in what both controllers receive.
    SpecialOfferItemData paid;
    static_cast<MarketItemData&>(paid) = ProductData;
    CoinsController.GiveReward(paid);
    BundlesController.GiveReward(paid);
    const SpecialOfferItemData* onSale = DataOf(listener);
    // The claim depends on the product id, not on the listener alone: with offer A paid and offer
    // B on sale by now, the rewards are given and B stays unclaimed.
    if (onSale && onSale->Product.AndroidProductId == ProductData.Product.AndroidProductId) ClaimOffer(listener);
}

void SpecialBundleInAppItemView::OnEnable() {
    SpecialOfferInAppItemView::OnEnable();
    EventManager::OnUpdateNewOffer += {this, &SpecialBundleInAppItemView::UpdateNewOffer};
}

void SpecialBundleInAppItemView::OnDisable() {
    SpecialOfferInAppItemView::OnDisable();
    EventManager::OnUpdateNewOffer -= {this, &SpecialBundleInAppItemView::UpdateNewOffer};
}

void SpecialBundleInAppItemView::OnItemShown(IOffer* offer) {
    listener = offer;
    LoadSpecialOfferData(offer);
    BaseMarketItemView::OnItemShown();
}

void SpecialBundleInAppItemView::LoadSpecialOfferData(IOffer* offer) {
    const SpecialOfferItemData* data = DataOf(offer);
    // With no offer on sale the item has nothing to sell.
    node().SetActive(data != nullptr);
    if (!data) return;
    const double remaining = Remaining(offer);
    if (RemainingTimeText) RemainingTimeText->SetText(Utility::ConvertToString(remaining));
    timerRoutine = Routines::Start(*this, CountDown(remaining));
    ProductData = *data;
    BaseMarketItemView::OnItemShown();
}

void SpecialBundleInAppItemView::UpdateNewOffer() {
    // Loading starts a fresh countdown and overwrites `timerRoutine`, so the old one has to stop
    // first; otherwise both would write to the same label and the older could no longer be
    // stopped.
    Routines::Stop(timerRoutine);
    LoadSpecialOfferData(listener);
    // The load has switched the node off if there is no offer, and then there is nothing to
    // refresh.
    if (node().ActiveSelf()) BaseMarketItemView::OnItemShown();
}

// Counts down by itself from the value given, without asking the clock again. From 2.5 it writes
// 2.5, 1.5 and 0.5, then ends at -0.5; from 0 it writes once.
Routine SpecialBundleInAppItemView::CountDown(double remaining) {
    while (remaining >= 0) {
        if (RemainingTimeText) RemainingTimeText->SetText(Utility::ConvertToString(remaining));
        remaining -= 1;
        co_await waitOneSec;
    }
}

// The button with the time left ------------------------------------------------------------------------------------

void SpecialOfferButtonView::OnEnable() {
    EventManager::OnUpdateNewOffer += {this, &SpecialOfferButtonView::UpdateNewOffer};
}

void SpecialOfferButtonView::OnDisable() {
    EventManager::OnUpdateNewOffer -= {this, &SpecialOfferButtonView::UpdateNewOffer};
}

void SpecialOfferButtonView::OnShown(ITimer* timer) {
    listener = timer;
    LoadOfferTime(timer);
}

void SpecialOfferButtonView::LoadOfferTime(ITimer* timer) {
    // The clock is read when the delayed call runs, not when the load is requested.
    Tween::DelayedCall(*this, 0.01f, [this, timer] {
        SpecialOfferTimeController* clock = timer ? timer->Timer() : nullptr;
        if (!clock) return;
        const double remaining = clock->RemainingTime();
        if (RemainingTimeText) RemainingTimeText->SetText(Utility::ConvertToString(remaining));
        // The label is filled even on a hidden button, but the countdown starts only while the
        // node is active in the hierarchy.
        if (node().ActiveInHierarchy()) timerRoutine = Routines::Start(*this, CountDown(remaining));
    });
}

void SpecialOfferButtonView::UpdateNewOffer() {
    Routines::Stop(timerRoutine);
    LoadOfferTime(listener);
}

Routine SpecialOfferButtonView::CountDown(double remaining) {
    while (remaining >= 0) {
        if (RemainingTimeText) RemainingTimeText->SetText(Utility::ConvertToString(remaining));
        remaining -= 1;
        co_await waitOneSec;
    }
}

// The popup ----------------------------------------------------------------------------------------------------------

void SpecialOfferView::RegisterEvents() {
    if (_ViewRefs && _ViewRefs->CloseButton)
        _ViewRefs->CloseButton->onClick.AddListener(this, &SpecialOfferView::OnCloseButtonClicked);
    EventManager::OnUpdateNewOffer += {this, &SpecialOfferView::UpdateNewOffer};
}

void SpecialOfferView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.RemoveListeners(*this);
    EventManager::OnUpdateNewOffer -= {this, &SpecialOfferView::UpdateNewOffer};
}

void SpecialOfferView::Show(const std::any& model) {
    // The base goes first: its first Show runs Initialize, which looks up `_ViewRefs` when the
    // layout set none, and the steps below depend on those refs.
    BaseUIViewController::Show(model);
    // The pointer form of any_cast yields null for an empty model or one of another type instead
    // of throwing, so both cases reach OfferOrCurrent as null.
    const OfferModel* given = std::any_cast<OfferModel>(&model);
    listener = OfferOrCurrent(given ? given->Model : nullptr);
    SetDataWithOffer(listener);
    UpdateCurrency(CurrencyManager::GetCurrency(Currency::Coins));
    if (_ViewRefs && _ViewRefs->CloseButton) {
        Node& close = _ViewRefs->CloseButton->node();
        // The button grows from nothing to full size in 0.2 seconds once the delay is over, so
        // with the default delay of 3 it is complete about 3.2 seconds after opening.
        close.SetLocalScale(0);
        _tweens.push_back(
            Tween::Scale(close, 1.f, 0.2f).SetEase(Ease::OutBack).SetDelay(_ViewRefs->CloseButtonShowDelay));
    }
    AnimateView();
}

void SpecialOfferView::Hide() {
    BaseUIViewController::Hide();
    Routines::Stop(timerRoutine);
    // The close button's tween may still be waiting out its delay, and killing it keeps it from
    // running on after the popup has closed.
    for (TweenHandle& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void SpecialOfferView::SetDataWithOffer(IOffer* offer) {
    if (!_ViewRefs) return;
    const double remaining = Remaining(offer);
    if (_ViewRefs->RemainingTimeText)
        _ViewRefs->RemainingTimeText->SetText(Localization::Get("SpecialOffer.Time", OfferTimeText(remaining)));
    timerRoutine = Routines::Start(*this, CountDown(remaining));
    if (SpecialOfferInAppItemView* item = _ViewRefs->InAppItem.Get()) {
        item->listener = offer;
        if (const SpecialOfferItemData* data = DataOf(offer)) item->ProductData = *data;
        // Without an offer ProductData keeps its earlier content, so the buy button is disabled.
        if (item->BuyButton) item->BuyButton->SetInteractable(DataOf(offer) != nullptr);
        item->OnItemShown();
    }
}

void SpecialOfferView::UpdateNewOffer() {
    Routines::Stop(timerRoutine);
    SetDataWithOffer(listener);
}

void SpecialOfferView::UpdateCurrency(double value) {
    if (_ViewRefs && _ViewRefs->CashText) _ViewRefs->CashText->SetText(CashText(value));
}

// Closing goes through the hub rather than straight to Hide, so that the view controller also
// drops the popup from its open views.
void SpecialOfferView::OnCloseButtonClicked() { EventManager::DoFireHideViewEvent(); }

Routine SpecialOfferView::CountDown(double remaining) {
    while (remaining >= 0) {
        if (_ViewRefs && _ViewRefs->RemainingTimeText)
            _ViewRefs->RemainingTimeText->SetText(Localization::Get("SpecialOffer.Time", OfferTimeText(remaining)));
        remaining -= 1;
        co_await waitOneSec;
    }
}

void SpecialOfferView::AnimateView() {
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    // Read before the overlay is made transparent below, since the fade ends at this value.
    const float alpha = refs.OverlayImage ? refs.OverlayImage->color.a : 1;
    // With all refs present the pause ends at 0.1 seconds, the overlay at 0.4, the container at
    // 0.7 and the offer image at 1.0; the button joins the image's step 0.1 later and ends at 1.1.
    // An absent ref adds no step.
    Sequence sequence = Tween::NewSequence(*this);
    sequence.AppendInterval(0.1f);
    if (Image* overlay = refs.OverlayImage.Get()) {
        Handle<Image> held = overlay;
        sequence.Append(Tween::Virtual(*this, 0.f, alpha, 0.3f, [held](float a) {
            if (held) held->SetAlpha(a);
        }));
        overlay->SetAlpha(0);
    }
    if (UIRect* container = refs.Container.Get()) {
        sequence.Append(Tween::Scale(container->node(), container->node().LocalScale(), 0.3f).SetEase(Ease::OutBack));
    }
    if (UIRect* image = refs.OfferImage.Get()) {
        sequence.Append(Tween::Scale(image->node(), image->node().LocalScale(), 0.3f).SetEase(Ease::OutBack));
    }
    if (Button* button = refs.IAPButton.Get()) {
        sequence.Join(
            Tween::Scale(button->node(), button->node().LocalScale(), 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f));
    }
    // The nodes shrink only after the tweens are built, because their scales were read above as
    // the end values; shrinking first would make them grow from 0 to 0.
    for (UIRect* rect : {refs.Container.Get(), refs.OfferImage.Get()})
        if (rect) rect->node().SetLocalScale(0);
    if (Button* button = refs.IAPButton.Get()) button->node().SetLocalScale(0);
    _tweens.push_back(sequence);
}

}  // namespace Casual::Market
