#pragma once

#include <optional>
#include <string>

#include "Kit/CashCounter/AnimateCashModel.h"
#include "Kit/Currency/Currency.h"
#include "Kit/ObserverSystem/Event.h"
#include "Kit/ObserverSystem/Observable.h"
#include "Kit/SpecialOffer/DynamicSpecialOfferItemData.h"
#include "Kit/SpecialOffer/OfferModel.h"
#include "Platform/Core/Math.h"
#include "Scripts/Data/GameEnum.h"

/// The hub's events of the currency bars and counters, lives, the market and its offers, remove-ads, and the
/// tracking of what the player earns and spends.
namespace EventManager {

// Currency bars and counters ----------------------------------------------------------------------------------------

/// A currency's amount changed: bars and counters show it again.
extern Observable<Currency> OnUpdateCurrency;
/// Show every currency bar.
extern Event<> OnShowAllCurrencies;
/// Hide every currency bar.
extern Event<> OnHideAllCurrencies;
/// Put the currency bars back as they were.
extern Event<> OnCurrenciesLastState;
/// Show that currency's bar.
extern Event<Currency> OnShowCurrency;
/// Hide that currency's bar.
extern Event<Currency> OnHideCurrency;
/// Handler shape of OnAnimateCash: animate the cash counter, answering whether it did.
using AnimateCash = bool(AnimateCashModel);
/// Animate the cash counter.
extern Delegate<AnimateCash> OnAnimateCash;
/// The shop's coin count changed to that amount.
extern Event<int> OnShopUpdateCoinText;
/// The shop's lives count changed to that amount.
extern Event<int> OnShopUpdateLivesText;
/// Collect that many coins into the coin counter.
extern Event<int> OnCollectCoins;
/// Collect coins flying from a position.
extern Event<Vec3, int> OnCollectCoinEvent;
/// The earned-resources popup opens (true) or closes.
extern Event<bool> OnShowResourcesEarnPopup;

void DoFireUpdateCurrencyEvent(Currency currency);
void DoFireShowAllCurrencies();
void DoFireHideAllCurrencies();
void DoFireCurrenciesLastState();
void DoFireShowCurrency(Currency currency);
void DoFireHideCurrency(Currency currency);
/// The last handler's answer: whether a counter took the credit over; false when nothing is subscribed, so the
/// raiser credits the store itself.
bool DoFireAnimateCashEvent(const AnimateCashModel& animateCashModel);
void DoFireUpdateShopCoinText(int amount);
void DoFireUpdateShopLivesText(int amount);
void DoFireCollectCoins(int coinQuantity);
void DoFireCollectCoinEvent(Vec3 position, int amount);
void DoFireShowResourcesEarnPopup(bool isShow);

// Lives -------------------------------------------------------------------------------------------------------------

/// Query: take that many lives; answers whether they were taken (or lives are infinite).
extern Observable<int, bool> OnLivesUsed;
/// Add that many lives.
extern Observable<int> OnBuyLivesWithCoins;
/// Query: grant infinite lives for that many seconds; answers 0.
extern Observable<float, int> OnPurchasedInfiniteLives;
/// Take that many lives.
extern Event<int> OnDeductLives;
/// The number of lives changed to this.
extern Event<int> OnChangeLivesNumberEvent;
/// Lives were refilled while a replay waited for them.
extern Event<> OnRunPendingReplayCommandEvent;

/// Whether the lives were taken; false while nothing answers.
bool DoFireOnLivesUsedEvent(int deductAmount);
void DoFireBuyLivesEvent(int amount);
int DoFirePurchasedInfiniteLivesEvent(float t);
void DoFireDeductLives(int lives);
void DoFireOnChangeLivesNumberEvent(int livesNumber);
void DoFireOnRunPendingReplayCommandEvent();

// Market, offers and remove-ads -------------------------------------------------------------------------------------

/// The piggy bank was bought.
extern Observable<> PiggyBankPurchased;
/// Free coins are (true) or are no longer available: the shop's notification dot.
extern Observable<bool> OnUpdateNotifDot;
/// The advert coin multiplier's reward was claimed.
extern Observable<> OnAdCoinMultRewardClaimed;
/// Query: the special offer on sale now.
extern Observable<Casual::Market::OfferModel> OnGetCurrentOfferModel;
/// Handler shape of the dynamic special-offer queries.
using GetDynamicSpecialOfferData = Casual::Market::DynamicSpecialOfferItemData();
/// The same shape, declared for the newer offer; no field uses it.
using GetNewDynamicSpecialOfferData = Casual::Market::DynamicSpecialOfferItemData();
/// Query: the dynamic special offer.
extern Delegate<GetDynamicSpecialOfferData> OnGetDynamicSpecialOfferData;
/// Query: the next dynamic special offer.
extern Delegate<GetDynamicSpecialOfferData> OnGetNewDynamicSpecialOfferData;
/// A new special offer was loaded.
extern Observable<> OnUpdateNewOffer;
/// A purchase granted that amount of a currency.
extern Event<Currency, int> OnInAppPurchased;
/// Open the older shop popup on that route.
extern Event<GameEnum::ScreenRoute> OnOpenIAPShopPopupEvent;
/// Adverts were removed by a purchase.
extern Event<> OnRemoveAdsPurchased;
/// Adverts were removed by a reward.
extern Event<> OnRemoveAds;
/// The day without adverts has run out.
extern Observable<> OnRemoveAds24HrExpired;
/// Hide the close button over the advert banner.
extern Observable<> OnHideBannerClose;
/// Show the close button over the advert banner again, where allowed.
extern Observable<> OnShowBannerClose;

void DoFirePiggyBankPurchased();
void DoFireUpdateFreeCoinNotif(bool available);
void DoFireAdCoinMultClaimedEvent();
/// The offer on sale; an empty record while nothing answers.
Casual::Market::OfferModel DoFireGetCurrentOfferModel();
/// The last handler's offer; none while nothing is subscribed.
std::optional<Casual::Market::DynamicSpecialOfferItemData> DoFireGetDynamicOfferDataEvent();
std::optional<Casual::Market::DynamicSpecialOfferItemData> DoFireGetNewDynamicOfferDataEvent();
void DoFireOnUpdateNewOffer();
void DoFireInAppPurchased(Currency currency, int amount);
void DoFireOpenIAPShopPopupEvent(GameEnum::ScreenRoute screenRoute);
void DoFireRemoveAdsPurchased();
void DoFireRemoveAds();
void DoFireRemoveAds24HrExpired();
void DoFireHideBannerClose();
void DoFireShowBannerClose();

// Economy tracking --------------------------------------------------------------------------------------------------

/// The player earned an amount of an asset from a source, for an item.
extern Event<GameEnum::AssetType, int, std::string, std::string> OnAssetEarn;
/// The player spent an amount of an asset on a source, for an item.
extern Event<GameEnum::AssetType, int, std::string, std::string> OnAssetSpend;
/// The player earned a booster from a source.
extern Event<GameEnum::BoosterType, std::string> OnBoosterEarn;
/// The player used a booster from a source.
extern Event<GameEnum::BoosterType, std::string> OnBoosterUse;

void DoFireAssetEarn(GameEnum::AssetType currencyType, int amount, const std::string& source, const std::string& item);
void DoFireAssetSpend(GameEnum::AssetType currencyType, int amount, const std::string& source, const std::string& item);
void DoFireBoosterEarn(GameEnum::BoosterType boosterType, const std::string& source);
void DoFireBoosterUse(GameEnum::BoosterType boosterType, const std::string& source);

}  // namespace EventManager
