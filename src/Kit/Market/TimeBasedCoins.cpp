/*
 * Runs the free coins that come back after a waiting time and the coins offered for watching an
 * advert. The timed controller keeps the last claim time in memory and in the database and derives
 * the time left from the wall clock, so the wait goes on while the game is closed. The free-coins
 * item builds that controller once, asks it for availability, and runs one countdown routine that
 * ends by refreshing the item; the advert item passes its taps to a controller of its own.
 */
#include "Kit/Market/TimeBasedCoins.h"

#include <fmt/format.h>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Market/InAppReward.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/UI/KitViews/KitText.h"

namespace Casual::Market {

// Stored claim times ------------------------------------------------------------------------------------------------

DateTime MarketState::GetFreeCoinsClaimTime(DateTime defaultValue) {
    return DatabaseManager::GetTime(FreeCoinsClaimTimeKey, defaultValue);
}
void MarketState::FreeCoinsClaimTime(DateTime value) { DatabaseManager::SetTime(FreeCoinsClaimTimeKey, value); }
DateTime MarketState::GetAdCoinsMultiplierClaimTime(DateTime defaultValue) {
    return DatabaseManager::GetTime(AdCoinsMultiplierClaimTimeKey, defaultValue);
}
void MarketState::AdCoinsMultiplierClaimTime(DateTime value) {
    DatabaseManager::SetTime(AdCoinsMultiplierClaimTimeKey, value);
}

// The controller ------------------------------------------------------------------------------------------------------

namespace {
// Narrowed only after the subtraction, since a float is too coarse for a full wall-clock time in
// seconds.
float SecondsSince(DateTime then) { return float(Time::Wall().SecondsSince(then)); }
float FreeCoinsInterval() { return Configs::GameConfigs ? float(Configs::GameConfigs->MarketFreeCoinsRewardTime) : 0; }
}  // namespace

TimeBasedCoinsController::TimeBasedCoinsController(FreeCoinsInAppItemView* view, const MarketItemData& data)
    : _freeCoinsView(view), _freeCoinsItemData(data), _rewardInterval(FreeCoinsInterval()) {
    // With nothing stored, the default lies one full interval back, so the time left comes out at
    // about 0 and the first claim need not wait.
    FreeCoinsLastClaimTime = MarketState::GetFreeCoinsClaimTime(Time::Wall().AddSeconds(-_rewardInterval));
}

// With an interval of 3600 s and a claim 3000 s ago, 600 s remain; once the wait is over the
// result turns negative.
float TimeBasedCoinsController::RemainingTime() const { return _rewardInterval - SecondsSince(FreeCoinsLastClaimTime); }

float TimeBasedCoinsController::AdCoinMultRemainingTime() const {
    return _adCoinMultRewardInterval - SecondsSince(AdCoinsMultiplierLastClaimTime);
}

void TimeBasedCoinsController::SetAdCoinsMultiplier(const MarketItemData& data, float interval) {
    // Has to be set before AdCoinsMultiplierClaimReward, which multiplies the coins kept here.
    _adCoinsMultItemData = data;
    _adCoinMultRewardInterval = interval;
    AdCoinsMultiplierLastClaimTime = MarketState::GetAdCoinsMultiplierClaimTime(Time::Wall().AddSeconds(-interval));
}

// Does not check the time itself; the caller has to ask IsAvailable first, as BuyItem does. The
// new claim time is both kept and stored, so the wait starts again at once and outlasts the
// session.
void TimeBasedCoinsController::FreeCoinsClaimReward() {
    const int coins = _freeCoinsItemData.Coins;
    CurrencyAnimator::CoinAnimation(Vec3(0));
    CurrencyAnimator::TextAnimation(coins);
    CoinLedger::Grant(float(coins));
    EventManager::DoFireAssetEarn(GameEnum::AssetType::Coins, coins, "Daily_Reward", "Free");
    FreeCoinsLastClaimTime = Time::Wall();
    MarketState::FreeCoinsClaimTime(FreeCoinsLastClaimTime);
}

void TimeBasedCoinsController::AdCoinsMultiplierClaimReward(float mult) {
    GrantKitCoins(double(_adCoinsMultItemData.Coins) * mult);
    AdCoinsMultiplierLastClaimTime = Time::Wall();
    MarketState::AdCoinsMultiplierClaimTime(AdCoinsMultiplierLastClaimTime);
}

// The free-coins item -----------------------------------------------------------------------------------------------

std::string FreeCoinsInAppItemView::CountdownText(float remaining) {
    // Drops fractions and holds negative time at 0: 125.9 gives 02m:05s.
    const long whole = remaining > 0 ? long(remaining) : 0;
    return fmt::format("{:02}m:{:02}s", (whole / 60) % 60, whole % 60);
}

void FreeCoinsInAppItemView::PreInitialize() {
    // Built once from ProductData, which therefore has to be filled in before the item is first
    // shown.
    if (!_timeBasedCoins) _timeBasedCoins = std::make_unique<TimeBasedCoinsController>(this, ProductData);
    Initialize();
}

void FreeCoinsInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    KitText::SetKey(PriceText.Get(), "Market.Claim");
    const bool available = _timeBasedCoins && _timeBasedCoins->IsAvailable();
    if (BuyButton) BuyButton->SetInteractable(available);
    // The item may be refreshed several times during one wait; the check keeps a second routine
    // from writing the same label.
    if (!available && !Routines::IsRunning(_countdown)) _countdown = Routines::Start(*this, Countdown());
}

Routine FreeCoinsInAppItemView::Countdown() {
    float remaining = _timeBasedCoins ? _timeBasedCoins->RemainingTime() : 0;
    while (remaining > 0) {
        if (PriceText) PriceText->SetText(CountdownText(remaining));
        co_await NextFrame();
        // Read afresh each frame rather than counted down, so the label cannot drift from the
        // claim time.
        remaining = _timeBasedCoins ? _timeBasedCoins->RemainingTime() : 0;
    }
    // This routine is still running here, so its handle is cleared first; otherwise UpdateData
    // could not start another countdown if the item were still unavailable.
    _countdown = {};
    UpdateData();
}

void FreeCoinsInAppItemView::BuyItem() {
    if (!_timeBasedCoins || !_timeBasedCoins->IsAvailable()) return;
    _timeBasedCoins->FreeCoinsClaimReward();
    // The claim has just reset the time, so this switches the button off and starts the countdown.
    UpdateData();
    PlayButtonImpact();
}

// The advert-coins item ---------------------------------------------------------------------------------------------

void WatchAdCoinsInAppItemView::Initialize() {
    if (!_adsBasedCoins) _adsBasedCoins = std::make_unique<AdsBasedCoinsController>(this, ProductData);
    UpdateData();
}

void WatchAdCoinsInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    KitText::SetKey(PriceText.Get(), "Market.WatchAd");
    if (BuyButton) BuyButton->SetInteractable(_adsBasedCoins && _adsBasedCoins->IsAvailable());
}

void WatchAdCoinsInAppItemView::BuyItem() {
    // Only asks for the advert; no coins are granted in this method.
    if (_adsBasedCoins) _adsBasedCoins->WatchAd();
    PlayButtonImpact();
}

}  // namespace Casual::Market
