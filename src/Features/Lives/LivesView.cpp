/*
 * Shows the saved lives and the time to the next one, and offers more for coins or for an advert.
 * Both ways end in ActualRefill, which asks for the lives through the hub, runs a waiting replay
 * and closes the view. Lives that change elsewhere arrive through OnCurrencyUpdated, which redraws
 * the texts, restarts the countdown and may run the replay itself. The view never edits the lives
 * record directly.
 */
#include "Features/Lives/LivesView.h"

#include <fmt/format.h>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/CurrencyBar/LivesCountdownText.h"
#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/UI/KitViews/KitText.h"
#include "Scripts/Utility/DataUtility.h"

namespace {
int RefillPrice() { return Configs::GameConfigs ? Configs::GameConfigs->RefreshLives : 700; }
int RefillLives() { return Configs::GameConfigs ? Configs::GameConfigs->OutOfLivesBuyValue : 5; }
double FullLives() { return Configs::GameConfigs ? Configs::GameConfigs->InitialLives : GameConstants::DEFAULT_LIVES; }
// Counts as 0 until a record is published, which also keeps a pending replay waiting.
int SharedLives() { return GamePersistentVariable::livesData ? GamePersistentVariable::livesData->currentLives : 0; }
}  // namespace

void LivesView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    WriteLivesTexts();
    // The timers must exist before StartCountdown, which returns early without the free-lives one.
    _tlc_free_lives = std::make_unique<TimeBasedLivesController>(LivesTimerType::FreeLivesTimer);
    _tlc_infinite_lives = std::make_unique<TimeBasedLivesController>(LivesTimerType::InfiniteLivesTimer);
    StartCountdown();
}

void LivesView::Hide() {
    BaseUIViewController::Hide();
    // The routine writes to the view's text on each frame, so it ends with the view; clearing the
    // id leaves no stale one for the next start.
    Routines::Stop(_countdown);
    _countdown = {};
}

void LivesView::OnEnable() {
    EventManager::DoFireShowCurrency(Currency::Coins);
    EventManager::DoFireShowCurrency(Currency::Lives);
    EventManager::DoFirePauseGame();
}

void LivesView::OnDisable() {
    // Over a level the bar goes again with the view; in the menu it stays.
    if (SceneManager::Count() <= 1) return;
    EventManager::DoFireHideCurrency(Currency::Coins);
    EventManager::DoFireHideCurrency(Currency::Lives);
}

void LivesView::RegisterEvents() {
    if (_ViewRefs) {
        if (_ViewRefs->closeBtn) _close = _ViewRefs->closeBtn->onClick.AddListener(*this, [this] { HideView(); });
        if (_ViewRefs->refillByCoinButton)
            _byCoin = _ViewRefs->refillByCoinButton->onClick.AddListener(*this, [this] { RefillByCoin(); });
        if (_ViewRefs->refillByAdsButton)
            _byAds = _ViewRefs->refillByAdsButton->onClick.AddListener(*this, [this] { RefillByAds(); });
    }
    EventManager::OnUpdateCurrency += {this, &LivesView::OnCurrencyUpdated};
}

void LivesView::UnregisterEvents() {
    if (_ViewRefs) {
        if (_ViewRefs->closeBtn) _ViewRefs->closeBtn->onClick.RemoveListener(_close);
        if (_ViewRefs->refillByCoinButton) _ViewRefs->refillByCoinButton->onClick.RemoveListener(_byCoin);
        if (_ViewRefs->refillByAdsButton) _ViewRefs->refillByAdsButton->onClick.RemoveListener(_byAds);
    }
    EventManager::OnUpdateCurrency -= {this, &LivesView::OnCurrencyUpdated};
}

bool LivesView::IsOpen() const { return node().ActiveSelf(); }

void LivesView::WriteLivesTexts() {
    if (!_ViewRefs) return;
    // Read from storage, so a change has to be saved before its currency event fires, or the old
    // count would be drawn.
    const LivesData saved = DataUtility::Load<LivesData>(GameConstants::USER_LIVES_DATA, LivesData{});
    if (_ViewRefs->currentLivesText) _ViewRefs->currentLivesText->SetText(fmt::format("{}", saved.currentLives));
    KitText::SetKey(_ViewRefs->buyWithCoinsText.Get(), "Lives.BuyWithCoins", {fmt::format("{}", RefillPrice())});
}

void LivesView::StartCountdown() {
    // A lives change can arrive while a countdown runs; stopping the old one first keeps two
    // routines from writing the same text.
    Routines::Stop(_countdown);
    _countdown = {};
    if (!_ViewRefs || !_tlc_free_lives) return;
    // Full lives bring no free life: there is nothing to count down to.
    if (SharedLives() >= FullLives() || LivesController::IsInfiniteLives()) {
        KitText::SetKey(_ViewRefs->txtNextLiveTime.Get(), "Lives.Full");
        return;
    }
    _countdown = Routines::Start(*this, NextLifeCountdown());
}

// The countdown only shows the time: the currency bar's own countdown brings the life, and the view hears it as a
// change of the lives.
Routine LivesView::NextLifeCountdown() {
    // Asks the timer again after each frame instead of subtracting frame time, so a countdown
    // restarted elsewhere shows at once. The routine ends at zero, and the next lives event starts
    // another if lives are still below full.
    float remaining = _tlc_free_lives->RemainingTimeFreeLives();
    while (remaining > 0) {
        KitText::SetKeyOrText(_ViewRefs->txtNextLiveTime.Get(), LivesCountdownText(remaining, false));
        auto nextFrame = NextFrame();
        co_await nextFrame;
        remaining = _tlc_free_lives->RemainingTimeFreeLives();
    }
}

void LivesView::OnCurrencyUpdated(Currency currency) {
    // ActualRefill fires this same event itself; without the flag the replay and the closing would
    // already happen here, in the middle of the refill.
    if (currency != Currency::Lives || _refilling) return;
    WriteLivesTexts();
    StartCountdown();
    // The order of the tests matters: RunPendingReplay clears the pending flag, so it may be tried
    // only once there is a life to spend. With no replay waiting, the view stays open.
    if (SharedLives() > 0 && RunPendingReplay()) HideView();
}

void LivesView::HideView() {
    // ActualRefill can get here after the player has closed the view; an inactive view then sends
    // no second hide or resume.
    if (!IsOpen()) return;
    EventManager::DoFireHideViewEvent(Views::Lives);
    EventManager::DoFireResumeGame();
}

void LivesView::RefillByCoin() {
    const int price = RefillPrice();
    // The coins go first: when the ledger refuses, the shop opens and no life is granted or
    // reported.
    if (!CoinLedger::TrySpend(float(price))) {
        EventManager::DoFireShowViewEvent({Views::Shop});
        return;
    }
    CurrencyAnimator::TextAnimation(-price);
    const int lives = RefillLives();
    ActualRefill(lives);
    EventManager::DoFireAssetSpend(GameEnum::AssetType::Coins, price, "Lives", "Refill");
    EventManager::DoFireAssetEarn(GameEnum::AssetType::Lives, lives, "Refill", "Coins");
}

void LivesView::RefillByAds() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->IsRewardedAdLoaded()) {
        EventManager::DoFireShowViewEvent({Views::Notification});
        EventManager::DoFireShowNotification("Notification.AdNotAvailableTitle", "Notification.AdNotAvailable");
        return;
    }
    // The advert's callback may run after the view is gone, so it holds a handle it can test
    // instead of a bare pointer.
    Handle<LivesView> self = this;
    ads->ShowRewardedAd(kRefillPlacement, [self](bool rewarded) {
        if (!rewarded || !self) return;
        CurrencyAnimator::HeartAnimation(Vec3(0), 1);
        // The life lands even when the view has been closed meanwhile: the advert was watched.
        Tween::DelayedCall(
            *self, kAdvertLifeSeconds,
            [self] {
                // Tested a second time because the view may be destroyed during the delay between
                // the heart animation and the life.
                if (!self) return;
                self->ActualRefill(1);
                EventManager::DoFireAssetEarn(GameEnum::AssetType::Lives, 1, "Refill", "Rewarded");
            },
            true);
    });
}

void LivesView::ActualRefill(int amount) {
    // Covers both events, so the view ignores its own refill. It is lowered before the replay,
    // whose spending of a life has to be heard as a normal change.
    _refilling = true;
    EventManager::DoFireBuyLivesEvent(amount);
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    _refilling = false;
    // Runs after the lives have been added, since the replay spends one. The view closes whether
    // or not a replay was waiting.
    RunPendingReplay();
    HideView();
}

bool LivesView::RunPendingReplay() {
    if (!GamePersistentVariable::isPendingReplay) return false;
    // Cleared first: the replay spends a life, and the view hears that change while the replay is under way.
    GamePersistentVariable::isPendingReplay = false;
    EventManager::DoFireOnRunPendingReplayCommandEvent();
    return true;
}
