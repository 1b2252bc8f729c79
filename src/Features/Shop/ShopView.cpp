/*
 * Runs the shop screen from showing to hiding: it pauses the game, hides offers that no longer
 * apply, keeps the coin and life counters current and, after closing, puts back what the view now
 * on top needs. The counters have two kinds of writer: SetCoinsAndLives, reached from the
 * per-second update and the lives timer's event, and the count-up tweens that a grant's events
 * start. _grantsCounting holds the number of running count-ups, and the per-second update skips
 * its refresh until that is zero.
 */
#include "Features/Shop/ShopView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Features/CurrencyBar/LivesCountdownText.h"
#include "Features/Lives/LivesData.h"
#include "Features/Lives/LivesTimerType.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Ads/AdsState.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/GameMenu/GameMenuView.h"
#include "Scripts/UI/Route/Lives/ReplenishLifeManager.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Scripts/Utility/Shown.h"

namespace {
// Compares as int because the top-view event returns a plain int; an id that matches no listed
// view gives false.
template <size_t N>
bool Holds(const std::array<Views, N>& views, int id) {
    return std::ranges::any_of(views, [id](Views view) { return int(view) == id; });
}

// Reads 0 while livesData is not set, so the counters can be written before the lives exist.
int CurrentLives() { return GamePersistentVariable::livesData ? GamePersistentVariable::livesData->currentLives : 0; }

// Falls back to the built-in default while no game configuration is loaded.
double FullLives() {
    return Configs::GameConfigs ? Configs::GameConfigs->InitialLives : double(GameConstants::DEFAULT_LIVES);
}

}  // namespace

// Uses the observer set on the view's references if there is one, else the shared record.
UserResourcesObserver& ShopView::Resources() const {
    return _ViewRefs && _ViewRefs->userResourcesObserver ? *_ViewRefs->userResourcesObserver
                                                         : UserResourcesObserver::Shared();
}

void ShopView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    EventManager::DoFirePauseGame();
    EventManager::DoFireShowAllCurrencies();
    RemoveAdsOffers();
    RemoveSeasonPassOffer();
    // Inside the game menu the shop has no back button of its own; elsewhere the button stays as
    // it was built.
    if (_ViewRefs && _ViewRefs->BackBtn && node().Parent() && node().Parent()->GetInParent<GameMenuView>())
        _ViewRefs->BackBtn->node().SetActive(false);
    // The counters are right from the first frame, not only from the lives timer's next tick.
    RefreshCounters();
}

void ShopView::Hide() {
    BaseUIViewController::Hide();
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    // Cleared along with the tweens whose completion would have lowered it; a leftover count would
    // keep the per-second refresh off at the next showing.
    _grantsCounting = 0;
    // Started after the list is cleared and not added to it, so stopping the count-ups leaves this
    // call alone.
    Tween::DelayedCall(
        *this, kRestoreDelay, [this] { CheckLastEnabledCurrencies(); }, true);
}

void ShopView::RegisterEvents() {
    if (_ViewRefs && _ViewRefs->BackBtn) _ViewRefs->BackBtn->onClick.AddListener(this, &ShopView::CloseView);
    EventManager::OnShopUpdateCoinText += {this, &ShopView::UpdateCoins};
    EventManager::OnShopUpdateLivesText += {this, &ShopView::UpdateLives};
    EventManager::OnRemoveAdsPurchased += {this, &ShopView::RemoveAdsOffers};
    ReplenishLifeManager::updateLivesReplenishTimeEvent += {this, &ShopView::SetCoinsAndLives};
}

// Mirrors RegisterEvents line for line; a listener added there needs its removal here.
void ShopView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->BackBtn) _ViewRefs->BackBtn->onClick.RemoveListeners(*this);
    EventManager::OnShopUpdateCoinText -= {this, &ShopView::UpdateCoins};
    EventManager::OnShopUpdateLivesText -= {this, &ShopView::UpdateLives};
    EventManager::OnRemoveAdsPurchased -= {this, &ShopView::RemoveAdsOffers};
    ReplenishLifeManager::updateLivesReplenishTimeEvent -= {this, &ShopView::SetCoinsAndLives};
}

void ShopView::CloseView() { EventManager::DoFireHideViewEvent(Views::Shop); }

// The lives countdown is written once a second while the shop is open, in real time: the shop holds the level.
void ShopView::OnUpdate() {
    _sinceCountdown += Time::RealDelta();
    if (_sinceCountdown < kCountdownPeriod) return;
    // Restarts the period even when a count-up makes the refresh skip, so the next try comes a
    // full period later.
    _sinceCountdown = 0;
    if (_grantsCounting == 0) RefreshCounters();
}

void ShopView::RefreshCounters() {
    // A refresh made outside the update, as in Show, also restarts the period.
    _sinceCountdown = 0;
    TimeBasedLivesController timer(LivesTimerType::FreeLivesTimer);
    SetCoinsAndLives(LivesCountdownText(timer.RemainingTimeFreeLives(), false));
}

// Offers --------------------------------------------------------------------------------------------------------

// Only the lasting purchase removes the offers: a timed removal runs out, and its offers are wanted again.
void ShopView::RemoveAdsOffers() {
    if (_ViewRefs && AdsState::RemoveAds()) SetShown(_ViewRefs->removeAdsOffersContainer, false);
}

void ShopView::RemoveSeasonPassOffer() {
    if (!_ViewRefs) return;
    const int start = RemoteConfig::seasonPassStartLevel;
    // A start level of -1 means no offer. With a start of 20, level 19 hides the heading and
    // container and level 20 shows them, unless the gold pass is already active.
    const bool offered = !Constants::GoldSeasonPassActivated() && start != -1 && UserData::CurrentLevel() >= start;
    SetShown(_ViewRefs->goldenPassHeading, offered);
    SetShown(_ViewRefs->goldenPassContainer, offered);
}

// Closing ------------------------------------------------------------------------------------------------------------

void ShopView::CheckLastEnabledCurrencies() {
    // Read after the delay, so it is the view on top by then that decides, not the one at the
    // moment of hiding.
    const int top = EventManager::DoFireGetTopViewEvent();
    if (!Holds(kLevelHoldingViews, top)) EventManager::DoFireResumeGame();
    // Hiding everything comes first; the two checks below then bring back just the currencies the
    // top view lists.
    EventManager::DoFireHideAllCurrencies();
    if (Holds(coinsViews, top)) EventManager::DoFireShowCurrency(Currency::Coins);
    if (Holds(livesViews, top)) EventManager::DoFireShowCurrency(Currency::Lives);
}

// Counters -----------------------------------------------------------------------------------------------------------

void ShopView::SetCoinsAndLives(const std::string& time) {
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    const int lives = CurrentLives();
    // Full lives win over any time given: with 5 as full, 5 lives show the maximum text even if
    // the time reads 12:30. A time of 00:00 shows it too.
    if (refs.livesReplenishTimeText)
        refs.livesReplenishTimeText->SetText(lives >= FullLives() || time == "00:00" ? Localization::Get("Shop.Max")
                                                                                     : time);
    if (refs.coinsText) refs.coinsText->SetText(fmt::format("{}", Resources().UserResources().CoinQuantity()));
    if (refs.livesText) refs.livesText->SetText(fmt::format("{}", lives));
}

void ShopView::UpdateCoins(int amount) {
    // Raised before the delay, so the refresh can't show the final total early. Two overlapping
    // grants make it 2, and the refresh resumes when both have finished.
    ++_grantsCounting;
    _tweens.push_back(Tween::DelayedCall(
        *this, kGrantCountDelay,
        [this, amount] {
            Resources().Load();
            // The reloaded total is taken to include the grant already, so the count starts below
            // it: a total of 1500 after a grant of 1000 runs from 500 to 1500.
            const int coins = int(Resources().UserResources().CoinQuantity());
            Handle<Text> text = _ViewRefs ? _ViewRefs->coinsText : Handle<Text>{};
            _tweens.push_back(Tween::Virtual(*this, float(coins - amount), float(coins), kGrantCountSeconds,
                                             [text](float value) {
                                                 // The handle is tested at every step, as the text
                                                 // may go away during the count. Rounding makes the
                                                 // last step land on the whole total.
                                                 if (text) text->SetText(fmt::format("{}", int(std::lround(value))));
                                             })
                                  .SetUpdate(true)
                                  .OnComplete([this] { _grantsCounting = std::max(0, _grantsCounting - 1); }));
        },
        true));
}

// Works as UpdateCoins does, but counts upward from the current lives: 3 lives and an amount of 2
// run from 3 to 5.
void ShopView::UpdateLives(int amount) {
    ++_grantsCounting;
    _tweens.push_back(Tween::DelayedCall(
        *this, kGrantCountDelay,
        [this, amount] {
            Resources().Load();
            const int lives = CurrentLives();
            Handle<Text> text = _ViewRefs ? _ViewRefs->livesText : Handle<Text>{};
            _tweens.push_back(Tween::Virtual(*this, float(lives), float(lives + amount), kGrantCountSeconds,
                                             [text](float value) {
                                                 if (text) text->SetText(fmt::format("{}", int(std::lround(value))));
                                             })
                                  .SetUpdate(true)
                                  .OnComplete([this] { _grantsCounting = std::max(0, _grantsCounting - 1); }));
        },
        true));
}
