/*
 * Shows in the market whether the advert coin reward can be had, and counts down while it cannot.
 * UpdateData picks the picture and decides whether to count; OnUpdate then rewrites the price text
 * each frame until the time runs out and hands back to UpdateData. A claimed reward triggers the
 * same refresh while the button is enabled.
 */
#include "Scripts/UI/MainMenu/AdCoinMultiplierButtonView.h"

#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/MainMenu/AdCoinMultiplierView.h"

using namespace Casual::Market;

void AdCoinMultiplierButtonView::SetTimeBasedCoins(std::shared_ptr<ITimeBasedCoins> timeBasedCoins) {
    _timeBasedCoins = std::move(timeBasedCoins);
    UpdateData();
}

void AdCoinMultiplierButtonView::UpdateData() {
    BaseMarketItemView::UpdateData();
    // While a countdown runs, the next OnUpdate replaces this text with the time left.
    if (PriceText) PriceText->SetText(Localization::Get("AdCoinMultiplier.Full"));
    const bool available = _timeBasedCoins && _timeBasedCoins->AdCoinMultIsAvailable();
    if (ImageWhenAvailable) ImageWhenAvailable->SetActive(available);
    if (ImageWhenUnavailable) ImageWhenUnavailable->SetActive(!available);
    // Only a source that is waiting has time left to show.
    _counting = !available && _timeBasedCoins;
}

void AdCoinMultiplierButtonView::OnEnable() {
    BaseMarketItemView::OnEnable();
    EventManager::OnAdCoinMultRewardClaimed += {this, &AdCoinMultiplierButtonView::UpdateData};
}

void AdCoinMultiplierButtonView::OnDisable() {
    EventManager::OnAdCoinMultRewardClaimed -= {this, &AdCoinMultiplierButtonView::UpdateData};
    BaseMarketItemView::OnDisable();
}

void AdCoinMultiplierButtonView::OnUpdate() {
    if (!_counting || !_timeBasedCoins) return;
    const float left = _timeBasedCoins->AdCoinMultRemainingTime();
    if (left > 0) {
        if (PriceText) PriceText->SetText(AdCoinMultiplierView::RemainingTimeText(left));
        return;
    }
    // UpdateData asks the source again and sets the flag anew, so counting resumes if the reward
    // is still not available.
    _counting = false;
    UpdateData();
}
