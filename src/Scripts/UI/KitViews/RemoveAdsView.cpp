/*
 * Runs the frame of the remove-ads offer: Show and Hide each call the base and then fire three
 * opposite events, so a Show needs its Hide or the game stays paused.
 */
#include "Scripts/UI/KitViews/RemoveAdsView.h"

#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/UI/Button.h"

void RemoveAdsView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    EventManager::DoFireHideBannerClose();
    EventManager::DoFireHideAllCurrencies();
    EventManager::DoFirePauseGame();
}

void RemoveAdsView::Hide() {
    BaseUIViewController::Hide();
    EventManager::DoFireShowBannerClose();
    EventManager::DoFireCurrenciesLastState();
    EventManager::DoFireResumeGame();
}

void RemoveAdsView::RegisterEvents() {
    if (_ViewRefs && _ViewRefs->btnClose)
        _close = _ViewRefs->btnClose->onClick.AddListener(*this, [this] { CloseView(); });
}

void RemoveAdsView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
}

// No view is named, so the top one is hidden: call this only while the offer is on top.
void RemoveAdsView::CloseView() { EventManager::DoFireHideViewEvent(); }
