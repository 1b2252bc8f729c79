/*
 * Defines the hub's events as global objects, lists them in one catalogue and gives them plain
 * functions that raise them. While the program starts, each event is constructed and then a
 * registration object adds its name, kind, address and a counting function to the shared vector
 * behind `Catalogue()`. Later a raiser passes its arguments straight to its event, by `Fire` for
 * observer lists and by `Invoke` for the others, and no raiser checks or stores what it passes on.
 * Queries come back through the same call; they differ in what the caller gets when nobody is
 * subscribed: a plain value, an empty optional, a fixed default, or a default with a counted
 * failure.
 */
#include "Kit/Events/EventManager.h"

#include <vector>

#include "Kit/ObserverSystem/Observable2.h"
#include "Platform/Core/Log.h"

using namespace Casual::Market;

namespace EventManager {
namespace {

// Holds the list in a function-local static, which is constructed on the first call. The
// registrations run during static initialisation, and a global vector would have to be constructed
// before the first of them; this way the vector exists whenever somebody asks, even from an
// initialiser in another file.
std::vector<EventInfo>& Entries() {
    static std::vector<EventInfo> entries;
    return entries;
}

// The `KindOf` overloads sort an event by its static type alone: the pointer is there for overload
// resolution and is never read. A hub event of a type that fits none of them does not compile, so
// a new event class needs its own overload before it can be registered.
template <class... Types>
EventKind KindOf(const Observable<Types...>*) {
    return EventKind::List;
}
// `Observable2` has an overload of its own, with exactly two type arguments, and is listed as the
// same kind as `Observable`.
template <class T1, class T2>
EventKind KindOf(const Observable2<T1, T2>*) {
    return EventKind::List;
}
// A handler field is told from a multicast event here, by its declared type: `ShowKeyAnimation` is
// a `Delegate<void()>` and so is listed as `Field`, though it is defined and raised just like its
// neighbours.
template <class Signature>
EventKind KindOf(const Delegate<Signature>*) {
    return EventKind::Field;
}
template <class Signature>
EventKind KindOf(const Multicast<Signature>*) {
    return EventKind::Multicast;
}

// Enters an event in the catalogue; made right after the event, in the same file, so the order is theirs.
struct Registration {
    // A template, so that the event's exact type is still known when the entry is made. The entry
    // keeps the event's address and a view of the name, not copies, so both must outlive the
    // catalogue's use: the macro passes a global object and a string literal, which do.
    template <class Hub>
    Registration(std::string_view name, const Hub& event) {
        // The event's type is erased to `const void*`, and the lambda, made anew for each `Hub`,
        // casts back to that same type. It captures nothing, which is what lets it convert to the
        // plain function pointer in `EventInfo`. `Count()` runs when `Subscribers()` is called,
        // not here, so an entry made before anyone subscribed still gives the current number
        // later.
        Entries().push_back(
            {name, KindOf(&event), &event, [](const void* e) { return static_cast<const Hub*>(e)->Count(); }});
    }
};

// The answer of a query that has no default; one raised with nobody to answer is a fault in the caller, counted so
// that a playtest run fails on it.
template <class Answer>
Answer Required(std::optional<Answer> answer, std::string_view event) {
    // Tests whether there is an answer, not what it is: an answer of 0 or false is returned as it
    // stands and counts no failure.
    if (answer) return *answer;
    // Counts the failure and goes on, so the caller still receives a value and play does not stop.
    Log::CountFailure(event, "raised with nobody subscribed to answer it");
    // Value-initialised, so an `int` query gives 0 and a `bool` query false. The caller cannot
    // tell this from a real answer of 0 or false; only the counted failure shows the difference.
    return Answer{};
}

}  // namespace

// The span looks into the vector itself and copies nothing. Adding an entry may move the vector's
// storage and leave an earlier span dangling, so take the span after this file's globals are
// initialised. No entries are added after that, because `Registration` is private to this file and
// is used only for globals.
std::span<const EventInfo> Catalogue() { return Entries(); }

// Defines an event declared in its family's header, of the type declared there, and enters it in the catalogue.
#define HUB_EVENT(name, ...)          \
    decltype(name) name{__VA_ARGS__}; \
    const Registration name##Entry { #name, name }

// Views, menu and notices -------------------------------------------------------------------------------------------

HUB_EVENT(OnShowView, ObserverType::Parameter);
// The macro takes the type from the header's `extern` declaration through `decltype`, so an event
// must be declared there first and its type is changed only there. This line makes `OnHideView`
// and then `OnHideViewEntry`. Globals of one file are initialised from top to bottom, so
// `OnShowView` is entry 0, `OnHideView` entry 1 and `OnHideViewWithId` entry 2; moving a line
// moves its place in the catalogue. Nothing here orders these globals against those of other
// files.
HUB_EVENT(OnHideView, ObserverType::Default);
HUB_EVENT(OnHideViewWithId, ObserverType::Parameter);
HUB_EVENT(OnHideAllViews, ObserverType::Default);
// The observer type given here matches how the event is raised below: `Default` takes and returns
// nothing, `Parameter` takes a value, `Callback` returns one, and `CallbackAndParameter` does
// both. Keep it in step with the raiser when either one changes.
HUB_EVENT(OnGetOpenViewsCount, ObserverType::Callback);
HUB_EVENT(OnGetTopView, ObserverType::Callback);
HUB_EVENT(OnGetViewActiveStatus, ObserverType::CallbackAndParameter);
HUB_EVENT(OnGetUICamera, ObserverType::Callback);
HUB_EVENT(OnShowGameMenuView, ObserverType::Parameter);
HUB_EVENT(OnScrollSnap, ObserverType::Default);
HUB_EVENT(OnScrollSnapIndex, ObserverType::Parameter);
HUB_EVENT(OnShowMainMenu, ObserverType::Default);
// With no second argument the macro's braces are empty and the event is value-initialised. Events
// defined this way are raised with `Invoke`, those given an observer type with `Fire`.
HUB_EVENT(OnUpdateMainMenu);
HUB_EVENT(OnShowNotification);
HUB_EVENT(OnLaunchRateApp);

void DoFireShowViewEvent(const UIViewDataModel& uIViewDataModel) { OnShowView.Fire(uIViewDataModel); }
void DoFireHideViewEvent() { OnHideView.Fire(); }
// Overloads with `DoFireHideViewEvent()` but raises another event. A handler subscribed only to
// `OnHideView` does not hear a hide that names a view, and one on `OnHideViewWithId` does not hear
// the call without an id.
void DoFireHideViewEvent(Views id) { OnHideViewWithId.Fire(id); }
void DoFireHideAllViewsEvent() { OnHideAllViews.Fire(); }
// `Fire` gives a plain value, not an optional, so neither this caller nor those of the other
// `Fire` queries can see from the result whether anybody answered.
int DoFireGetOpenViewsCountEvent() { return OnGetOpenViewsCount.Fire(); }
int DoFireGetTopViewEvent() { return OnGetTopView.Fire(); }
bool DoFireGetViewActiveStatusEvent(Views id) { return OnGetViewActiveStatus.Fire(id); }
UICameraModel DoFireGetUICameraEvent() { return OnGetUICamera.Fire(); }
void DoFireShowGameMenuViewEvent(int index) { OnShowGameMenuView.Fire(index); }
void DoFireScrollSnapEvent() { OnScrollSnap.Fire(); }
void DoFireScrollSnapIndex(int index) { OnScrollSnapIndex.Fire(index); }
void DoFireShowMainMenuEvent() { OnShowMainMenu.Fire(); }
void DoFireUpdateMainMenuEvent() { OnUpdateMainMenu.Invoke(); }
void DoFireShowNotification(const std::string& title, const std::string& message) {
    OnShowNotification.Invoke(title, message);
}
void DoFireRateApp() { OnLaunchRateApp.Invoke(); }

// Connectivity ------------------------------------------------------------------------------------------------------

HUB_EVENT(OnCheckInternetConnectivity, ObserverType::Callback);
HUB_EVENT(OnStartConnectionUpdate, ObserverType::Default);
HUB_EVENT(OnStopConnectionUpdate, ObserverType::Default);

bool DoFireCheckInternetConnectivityEvent() { return OnCheckInternetConnectivity.Fire(); }
void DoFireStartConnectionUpdateEvent() { OnStartConnectionUpdate.Fire(); }
void DoFireStopConnectionUpdate() { OnStopConnectionUpdate.Fire(); }

// Currency bars and counters ----------------------------------------------------------------------------------------

HUB_EVENT(OnUpdateCurrency, ObserverType::Parameter);
HUB_EVENT(OnShowAllCurrencies);
HUB_EVENT(OnHideAllCurrencies);
HUB_EVENT(OnCurrenciesLastState);
HUB_EVENT(OnShowCurrency);
HUB_EVENT(OnHideCurrency);
HUB_EVENT(OnAnimateCash);
HUB_EVENT(OnShopUpdateCoinText);
HUB_EVENT(OnShopUpdateLivesText);
HUB_EVENT(OnCollectCoins);
HUB_EVENT(OnCollectCoinEvent);
HUB_EVENT(OnShowResourcesEarnPopup);

void DoFireUpdateCurrencyEvent(Currency currency) { OnUpdateCurrency.Fire(currency); }
void DoFireShowAllCurrencies() { OnShowAllCurrencies.Invoke(); }
void DoFireHideAllCurrencies() { OnHideAllCurrencies.Invoke(); }
void DoFireCurrenciesLastState() { OnCurrenciesLastState.Invoke(); }
void DoFireShowCurrency(Currency currency) { OnShowCurrency.Invoke(currency); }
void DoFireHideCurrency(Currency currency) { OnHideCurrency.Invoke(currency); }
// False while nobody is subscribed, and no failure is counted. With several handlers the last one
// subscribed decides: if the first returns true and the second false, the caller gets false.
bool DoFireAnimateCashEvent(const AnimateCashModel& animateCashModel) {
    return OnAnimateCash.Invoke(animateCashModel).value_or(false);
}
void DoFireUpdateShopCoinText(int amount) { OnShopUpdateCoinText.Invoke(amount); }
void DoFireUpdateShopLivesText(int amount) { OnShopUpdateLivesText.Invoke(amount); }
void DoFireCollectCoins(int coinQuantity) { OnCollectCoins.Invoke(coinQuantity); }
// Separate from `OnCollectCoins`: neither raiser raises the other's event, so a handler that must
// hear both kinds of collection subscribes to both.
void DoFireCollectCoinEvent(Vec3 position, int amount) { OnCollectCoinEvent.Invoke(position, amount); }
void DoFireShowResourcesEarnPopup(bool isShow) { OnShowResourcesEarnPopup.Invoke(isShow); }

// Lives -------------------------------------------------------------------------------------------------------------

HUB_EVENT(OnLivesUsed, ObserverType::CallbackAndParameter);
HUB_EVENT(OnBuyLivesWithCoins, ObserverType::Parameter);
HUB_EVENT(OnPurchasedInfiniteLives, ObserverType::CallbackAndParameter);
HUB_EVENT(OnDeductLives);
HUB_EVENT(OnChangeLivesNumberEvent);
HUB_EVENT(OnRunPendingReplayCommandEvent);

// An observer list answers a query with its first handler's value, the reverse of the `Invoke`
// queries, where the last one's counts. The order of subscription therefore decides which result
// the caller gets if there is more than one handler.
bool DoFireOnLivesUsedEvent(int deductAmount) { return OnLivesUsed.Fire(deductAmount); }
void DoFireBuyLivesEvent(int amount) { OnBuyLivesWithCoins.Fire(amount); }
int DoFirePurchasedInfiniteLivesEvent(float t) { return OnPurchasedInfiniteLives.Fire(t); }
void DoFireDeductLives(int lives) { OnDeductLives.Invoke(lives); }
void DoFireOnChangeLivesNumberEvent(int livesNumber) { OnChangeLivesNumberEvent.Invoke(livesNumber); }
void DoFireOnRunPendingReplayCommandEvent() { OnRunPendingReplayCommandEvent.Invoke(); }

// Market, offers and remove-ads -------------------------------------------------------------------------------------

HUB_EVENT(PiggyBankPurchased, ObserverType::Default);
HUB_EVENT(OnUpdateNotifDot, ObserverType::Parameter);
HUB_EVENT(OnAdCoinMultRewardClaimed, ObserverType::Default);
HUB_EVENT(OnGetCurrentOfferModel, ObserverType::Callback);
HUB_EVENT(OnGetDynamicSpecialOfferData);
HUB_EVENT(OnGetNewDynamicSpecialOfferData);
HUB_EVENT(OnUpdateNewOffer, ObserverType::Default);
HUB_EVENT(OnInAppPurchased);
HUB_EVENT(OnOpenIAPShopPopupEvent);
HUB_EVENT(OnRemoveAdsPurchased);
HUB_EVENT(OnRemoveAds);
HUB_EVENT(OnRemoveAds24HrExpired, ObserverType::Default);
HUB_EVENT(OnHideBannerClose, ObserverType::Default);
HUB_EVENT(OnShowBannerClose, ObserverType::Default);

void DoFirePiggyBankPurchased() { PiggyBankPurchased.Fire(); }
// The raiser and its event have different names here: handlers of this notice are found under
// `OnUpdateNotifDot`.
void DoFireUpdateFreeCoinNotif(bool available) { OnUpdateNotifDot.Fire(available); }
void DoFireAdCoinMultClaimedEvent() { OnAdCoinMultRewardClaimed.Fire(); }
OfferModel DoFireGetCurrentOfferModel() { return OnGetCurrentOfferModel.Fire(); }
// Hands the optional on unchanged, so the caller can tell "nobody subscribed" from an answer and
// must test it before reading the data. `DoFireGetCurrentOfferModel` above gives a plain model and
// makes no such distinction.
std::optional<DynamicSpecialOfferItemData> DoFireGetDynamicOfferDataEvent() {
    return OnGetDynamicSpecialOfferData.Invoke();
}
std::optional<DynamicSpecialOfferItemData> DoFireGetNewDynamicOfferDataEvent() {
    return OnGetNewDynamicSpecialOfferData.Invoke();
}
void DoFireOnUpdateNewOffer() { OnUpdateNewOffer.Fire(); }
void DoFireInAppPurchased(Currency currency, int amount) { OnInAppPurchased.Invoke(currency, amount); }
void DoFireOpenIAPShopPopupEvent(GameEnum::ScreenRoute screenRoute) { OnOpenIAPShopPopupEvent.Invoke(screenRoute); }
void DoFireRemoveAdsPurchased() { OnRemoveAdsPurchased.Invoke(); }
void DoFireRemoveAds() { OnRemoveAds.Invoke(); }
void DoFireRemoveAds24HrExpired() { OnRemoveAds24HrExpired.Fire(); }
void DoFireHideBannerClose() { OnHideBannerClose.Fire(); }
void DoFireShowBannerClose() { OnShowBannerClose.Fire(); }

// Economy tracking --------------------------------------------------------------------------------------------------

HUB_EVENT(OnAssetEarn);
HUB_EVENT(OnAssetSpend);
HUB_EVENT(OnBoosterEarn);
HUB_EVENT(OnBoosterUse);

// `source` and `item` are both strings, so swapping them compiles without a warning and reaches
// the handlers the wrong way round. The same order holds for `DoFireAssetSpend`.
void DoFireAssetEarn(GameEnum::AssetType currencyType, int amount, const std::string& source, const std::string& item) {
    OnAssetEarn.Invoke(currencyType, amount, source, item);
}
void DoFireAssetSpend(GameEnum::AssetType currencyType, int amount, const std::string& source,
                      const std::string& item) {
    OnAssetSpend.Invoke(currencyType, amount, source, item);
}
// No amount travels with the two booster events: a handler learns the type and the source only.
void DoFireBoosterEarn(GameEnum::BoosterType boosterType, const std::string& source) {
    OnBoosterEarn.Invoke(boosterType, source);
}
void DoFireBoosterUse(GameEnum::BoosterType boosterType, const std::string& source) {
    OnBoosterUse.Invoke(boosterType, source);
}

// Level life cycle --------------------------------------------------------------------------------------------------

HUB_EVENT(OnLevelLoaded);
HUB_EVENT(OnLoadTransitionComplete);
HUB_EVENT(OnLevelStart);
HUB_EVENT(OnPauseGame);
HUB_EVENT(OnResumeGame);
HUB_EVENT(OnGetMoreTime);
HUB_EVENT(OnSetLevelTotalBlocks);
HUB_EVENT(OnUpdateRemainingBlocks);
HUB_EVENT(OnLevelComplete);
HUB_EVENT(OnLevelQuit);
HUB_EVENT(OnLevelRetryInGame);
HUB_EVENT(OnLevelReviveCancel);
HUB_EVENT(OnReplayLevel);
HUB_EVENT(OnReplayLevelEvent);
HUB_EVENT(OnGoLevelEvent);
HUB_EVENT(OnNextLevelEvent);
HUB_EVENT(OnAdBreakOver);

void DoFireLevelLoaded() { OnLevelLoaded.Invoke(); }
void DoFireLoadTransitionComplete() { OnLoadTransitionComplete.Invoke(); }
void DoFireStartLevel() { OnLevelStart.Invoke(); }
// Pauses are not counted or matched with resumes here. After two pauses, a single
// `DoFireResumeGame` already tells the handlers to resume, so a handler that cares about nested
// pauses has to keep its own count.
void DoFirePauseGame() { OnPauseGame.Invoke(); }
void DoFireResumeGame() { OnResumeGame.Invoke(); }
// An announcement despite the "Get" in its name: it returns nothing and adds no time itself. The
// queries for the time are the three raised through `Required` below.
void DoFireGetMoreTime() { OnGetMoreTime.Invoke(); }
void DoFireSetLevelTotalBlocks(int blocks) { OnSetLevelTotalBlocks.Invoke(blocks); }
// The number is not kept after the raise, so a handler that subscribes later knows no count until
// the next one.
void DoFireUpdateRemainingBlocks(int blocks) { OnUpdateRemainingBlocks.Invoke(blocks); }
void DoFireLevelComplete() { OnLevelComplete.Invoke(); }
void DoFireLevelQuit() { OnLevelQuit.Invoke(); }
void DoFireLevelRetryInGame() { OnLevelRetryInGame.Invoke(); }
void DoFireLevelReviveCancel() { OnLevelReviveCancel.Invoke(); }
void DoFireReplayLevel() { OnReplayLevel.Invoke(); }
// Raises `OnReplayLevelEvent` only. Handlers of `OnReplayLevel` are reached by
// `DoFireReplayLevel`, so choose the raiser by the event its handlers are subscribed to.
void DoFireOnReplayLevelEvent() { OnReplayLevelEvent.Invoke(); }
void DoFireGoLevelEvent(int level) { OnGoLevelEvent.Invoke(level); }
void DoFireNextLevelEvent() { OnNextLevelEvent.Invoke(); }
void DoFireOnAdBreakOver() { OnAdBreakOver.Invoke(); }

// Level timer -------------------------------------------------------------------------------------------------------

HUB_EVENT(onTimerRedWarn);
HUB_EVENT(onTimerRedBeep);
HUB_EVENT(OnGetLevelTotalTime);
HUB_EVENT(OnGetLevelTime);
HUB_EVENT(OnGetLevelRemainingTime);

void DoFireTimerRedWarn() { onTimerRedWarn.Invoke(); }
void DoFireTimerRedBeep() { onTimerRedBeep.Invoke(); }
// The text given to `Required` is typed by hand, not made by the macro, and must be changed along
// with the event's name or the failure is logged under the old one. With nobody subscribed, this
// call counts a failure for `OnGetLevelTotalTime` and returns 0.
int DoFireGetLevelTotalTime() { return Required(OnGetLevelTotalTime.Invoke(), "OnGetLevelTotalTime"); }
int DoFireGetLevelTime() { return Required(OnGetLevelTime.Invoke(), "OnGetLevelTime"); }
// The fallback of 0 reads like a timer that has run out, so code that ends a level on 0 must call
// this only while the timer is subscribed.
int DoFireGetLevelRemainingTime() { return Required(OnGetLevelRemainingTime.Invoke(), "OnGetLevelRemainingTime"); }

// Input and blocks --------------------------------------------------------------------------------------------------

HUB_EVENT(OnInputChange);
HUB_EVENT(OnBreakObject);
HUB_EVENT(OnMagnetUse);
HUB_EVENT(OnBlockSelected);
HUB_EVENT(OnBlockDeselected);
HUB_EVENT(OnBlockSnapped);
HUB_EVENT(OnBlockExit);
HUB_EVENT(OnBlockExitComplete);
HUB_EVENT(OnBlockVacuum);
HUB_EVENT(OnBlockBreak);
HUB_EVENT(OnBlocksScaleAnimDone);
HUB_EVENT(OnResetDimBackgroundMagnetEvent);

void DoFireInputChange(GameEnum::InputMode inputMode) { OnInputChange.Invoke(inputMode); }
void DoFireBreakObject() { OnBreakObject.Invoke(); }
void DoFireOnMagnetUse() { OnMagnetUse.Invoke(); }
// The handlers run before this returns, so the raise itself needs the block alive only that long.
// A handler that keeps the pointer has to see to its lifetime itself. A null pointer is passed on
// as it is, here and in the other block raisers.
void DoFireBlockSelected(Node* block) { OnBlockSelected.Invoke(block); }
// Carries the faction, not the block, so a handler cannot learn from this event which block was
// let go.
void DoFireBlockDeselected(GameEnum::GameFaction faction) { OnBlockDeselected.Invoke(faction); }
void DoFireBlockSnapped(Node* baseBlock) { OnBlockSnapped.Invoke(baseBlock); }
void DoFireBlockExit(BaseBlock* baseBlock) { OnBlockExit.Invoke(baseBlock); }
void DoFireBlockExitComplete(BaseBlock* baseBlock) { OnBlockExitComplete.Invoke(baseBlock); }
void DoFireBlockVacuum(BaseBlock* baseBlock) { OnBlockVacuum.Invoke(baseBlock); }
void DoFireBlockBreak(BaseBlock* baseBlock) { OnBlockBreak.Invoke(baseBlock); }
void DoFireBlockScaleAnimDone() { OnBlocksScaleAnimDone.Invoke(); }
void DoFireResetDimBackgroundMagnetEvent() { OnResetDimBackgroundMagnetEvent.Invoke(); }

// Rocket ------------------------------------------------------------------------------------------------------------

HUB_EVENT(OnBlockTargetsShow);
HUB_EVENT(OnBlockTargetsHide);
HUB_EVENT(OnBlockTargetsClose);
HUB_EVENT(OnProjectileLaunch);
HUB_EVENT(OnProjectileHit);
HUB_EVENT(OnBlockDestoyByProjectile);

void DoFireShowBlockTargets() { OnBlockTargetsShow.Invoke(); }
void DoFireHideBlockTargets(BlockTile* selectedTile) { OnBlockTargetsHide.Invoke(selectedTile); }
void DoFireBlockTargetsClose() { OnBlockTargetsClose.Invoke(); }
// `source` and `target` have the same type, so the compiler does not notice if they are swapped;
// the start of the flight comes first.
void DoFireProjectileLaunch(Vec3 source, Vec3 target, bool isLoadout) {
    OnProjectileLaunch.Invoke(source, target, isLoadout);
}
void DoFireProjectileHit() { OnProjectileHit.Invoke(); }
void DoFireBlockDestoyByProjectile(BaseBlock* block) { OnBlockDestoyByProjectile.Invoke(block); }

// Boosters ----------------------------------------------------------------------------------------------------------

HUB_EVENT(OnFreezeBoosterUsed);
HUB_EVENT(OnHammerBoosterUsed);
HUB_EVENT(OnMagnetBoosterUsed);
HUB_EVENT(OnRocketBoosterUsed);
HUB_EVENT(OnUseBoosterEvent);
HUB_EVENT(OnUpdateBoosterQuantityEvent);
HUB_EVENT(OnUpdateCoinTextEvent);
HUB_EVENT(OnShowBuyBoosterPopupEvent);
HUB_EVENT(OnCompletedBoosterTutorial);

void DoFireFreezeBoosterUsed() { OnFreezeBoosterUsed.Invoke(); }
void DoFireHammerBoosterUsed() { OnHammerBoosterUsed.Invoke(); }
void DoFireMagnetBoosterUsed() { OnMagnetBoosterUsed.Invoke(); }
void DoFireRocketBoosterUsed() { OnRocketBoosterUsed.Invoke(); }
// Independent of the four events above, which each stand for one booster: raising this one with a
// type does not raise the matching one of those, nor the other way round.
void DoFireUseBoosterEvent(GameEnum::BoosterType boosterType) { OnUseBoosterEvent.Invoke(boosterType); }
// Takes a plain index where its neighbours take a `BoosterType`, and its range is not checked
// here, so each handler must be ready for an index outside its own table.
void DoFireUpdateBoosterQuantityEvent(int boosterIndex) { OnUpdateBoosterQuantityEvent.Invoke(boosterIndex); }
void DoFireUpdateCoinTextEvent(float coin) { OnUpdateCoinTextEvent.Invoke(coin); }
void DoFireShowBuyBoosterPopupEvent(GameEnum::BoosterType boosterType) {
    OnShowBuyBoosterPopupEvent.Invoke(boosterType);
}
void DoFireCompletedBoosterTutorial(GameEnum::BoosterType boosterType) {
    OnCompletedBoosterTutorial.Invoke(boosterType);
}

// Revive and fail ---------------------------------------------------------------------------------------------------

HUB_EVENT(OnReviveEvent);
HUB_EVENT(OnReviveOnBombEvent);
HUB_EVENT(OnGateFailReviveEvent);
HUB_EVENT(OnReviveRefusedEvent);
HUB_EVENT(OnGateClosedFail);

void DoFireOnReviveEvent(GameEnum::BoosterType boosterType) { OnReviveEvent.Invoke(boosterType); }
void DoFireOnReviveOnBombEvent(FailState failState) { OnReviveOnBombEvent.Invoke(failState); }
void DoFireGateFailReviveEvent(FailState failState) { OnGateFailReviveEvent.Invoke(failState); }
void DoFireOnReviveRefusedEvent() { OnReviveRefusedEvent.Invoke(); }
void DoFireGateClosedFail(FailState failState) { OnGateClosedFail.Invoke(failState); }

// Loadout and streak ------------------------------------------------------------------------------------------------

HUB_EVENT(OnGetLoadoutStatus);
HUB_EVENT(OnGetStreakStatus);
HUB_EVENT(OnGetLoadoutBoosterStatus);
HUB_EVENT(OnGetCurrentStreakIcon);
HUB_EVENT(OnSelectLoadoutBooster);
HUB_EVENT(OnDeselectLoadoutBooster);
HUB_EVENT(OnLoadOutPlayBtnClicked);
HUB_EVENT(OnLoadoutSelected);
HUB_EVENT(OnAddTimeToLevel);
HUB_EVENT(OnRocketLaunchPreLevel);
HUB_EVENT(OnGotoHome);
HUB_EVENT(OnStreakEnd);

bool DoFireIsLoadoutActive() { return Required(OnGetLoadoutStatus.Invoke(), "OnGetLoadoutStatus"); }
bool DoFireIsStreakActive() { return Required(OnGetStreakStatus.Invoke(), "OnGetStreakStatus"); }
bool DoFireIsLoadoutBoosterActive(GameEnum::BoosterType booster) {
    // The booster goes to the handler only. If nobody answers, the failure names the event but not
    // the booster that was asked about, and the result is false, the same as for an inactive
    // booster.
    return Required(OnGetLoadoutBoosterStatus.Invoke(booster), "OnGetLoadoutBoosterStatus");
}
// Null means either that nobody is subscribed or that the handler itself answered null. Neither
// case counts a failure, unlike the status queries above, so callers must check the pointer before
// using it.
const Sprite* DoFireGetCurrentStreakIcon() { return OnGetCurrentStreakIcon.Invoke().value_or(nullptr); }
void DoFireSelectLoadoutBooster(GameEnum::BoosterType boosterType) { OnSelectLoadoutBooster.Invoke(boosterType); }
void DoFireDeselectLoadoutBooster(GameEnum::BoosterType boosterType) { OnDeselectLoadoutBooster.Invoke(boosterType); }
void DoFireLoadOutPlayBtnClicked() { OnLoadOutPlayBtnClicked.Invoke(); }
void DoFireLoadoutSelected() { OnLoadoutSelected.Invoke(); }
void DoFireAddTimeToLevel(float time) { OnAddTimeToLevel.Invoke(time); }
void DoFireRocketLaunchPreLevel(int rockets) { OnRocketLaunchPreLevel.Invoke(rockets); }
void DoFireGotoHome() { OnGotoHome.Invoke(); }
void DoFireStreakEnd(int streak) { OnStreakEnd.Invoke(streak); }

// Daily quest, daily reward and day timer ---------------------------------------------------------------------------

HUB_EVENT(OnObjectFound);
HUB_EVENT(OnDailyQuestRewardClaimed);
HUB_EVENT(OnPlayDailyQuestProgressAnim);
HUB_EVENT(OnDailyRewardClaim);
HUB_EVENT(OnTimeRewardClaim);
HUB_EVENT(OnUpdateTimer);
HUB_EVENT(OnGetTimer);

void DoFireObjectFound(int amount) { OnObjectFound.Invoke(amount); }
// Raises the daily quest's event, `OnDailyQuestRewardClaimed`. The similarly named
// `DoFireDailyRewardClaim` below is the one for the daily reward, and it carries the reward with
// it.
void DoFireDailyRewardClaimed() { OnDailyQuestRewardClaimed.Invoke(); }
void DoFirePlayDailyQuestProgressAnim(const std::vector<std::string>& icons) {
    OnPlayDailyQuestProgressAnim.Invoke(icons);
}
void DoFireDailyRewardClaim(const DailyReward& reward) { OnDailyRewardClaim.Invoke(reward); }
void DoFireTimeRewardClaim() { OnTimeRewardClaim.Invoke(); }
void DoFireUpdateTimer(const std::string& time) { OnUpdateTimer.Invoke(time); }
// An empty string is still an answer; only an empty optional means that nobody is subscribed.
std::optional<std::string> DoFireGetTimer() { return OnGetTimer.Invoke(); }

// Season pass -------------------------------------------------------------------------------------------------------

HUB_EVENT(OnRequestSeasonPassReward);
HUB_EVENT(OnRequestGoldSeasonPassReward);
HUB_EVENT(OnGiveSeasonPassReward);
HUB_EVENT(OnChestRewarded);
HUB_EVENT(OnSeasonPassRewardReceived);
HUB_EVENT(BlockSeasonpassClaimButton);
HUB_EVENT(OnGetRewardsList);
HUB_EVENT(OnGetGoldRewardsList);
HUB_EVENT(OnGoldPassPurchased);
HUB_EVENT(OnOpenChestRewardScreen);
HUB_EVENT(OnShowNewSeasonPassPanel);
HUB_EVENT(OnClaimUnclaimedGifts);
HUB_EVENT(OnPopMainMenuButton);
// The one event of this family declared as a `Delegate` rather than an `Event`. The macro needs no
// special form for it, since it takes whatever type the header declares.
HUB_EVENT(ShowKeyAnimation);

void DoFireRequestSeasonPassReward(int tier) { OnRequestSeasonPassReward.Invoke(tier); }
void DoFireRequestGoldSeasonPassReward(int tier) { OnRequestGoldSeasonPassReward.Invoke(tier); }
// `int` and `bool` convert to each other silently, so swapping `rewardValue` and `isTimed` still
// compiles: a value of 5 would arrive as true and the flag as 0 or 1.
void DoFireGiveSeasonPassReward(RewardType rewardType, int rewardValue, bool isTimed, const Sprite* rewardIcon) {
    OnGiveSeasonPassReward.Invoke(rewardType, rewardValue, isTimed, rewardIcon);
}
void DoFireChestRewarded(const std::vector<SeasonPassRewards>& seasonPassRewards, const Sprite* chestIcon) {
    OnChestRewarded.Invoke(seasonPassRewards, chestIcon);
}
void DoFireSeasonPassRewardReceived() { OnSeasonPassRewardReceived.Invoke(); }
// The state is passed on, not held: nothing here frees the buttons by itself, so whoever raises
// true must also see that false is raised on every way out.
void DoFireBlockSeasonpassClaimButton(bool toggleState) { BlockSeasonpassClaimButton.Invoke(toggleState); }
// Three results are possible: no list because nobody is subscribed, an empty list given by the
// handler, or a filled one. Test the optional first and the list's size after it.
std::optional<std::vector<SeasonPassRewards>> DoFireGetRewardsLift() { return OnGetRewardsList.Invoke(); }
std::optional<std::vector<SeasonPassRewards>> DoFireGetGoldRewardsLift() { return OnGetGoldRewardsList.Invoke(); }
void DoFireGoldPassPurchased() { OnGoldPassPurchased.Invoke(); }
void DoFireOpenChestRewardScreen() { OnOpenChestRewardScreen.Invoke(); }
void DoFireShowNewSeasonPassPanel() { OnShowNewSeasonPassPanel.Invoke(); }
void DoFireClaimUnclaimedGifts() { OnClaimUnclaimedGifts.Invoke(); }
void DoFirePopMainMenuButton() { OnPopMainMenuButton.Invoke(); }
void DoFireShowKeyAnimation() { ShowKeyAnimation.Invoke(); }

// Spin wheel --------------------------------------------------------------------------------------------------------

HUB_EVENT(OnWheelSpin);
HUB_EVENT(OnWheelSpinEnd);
HUB_EVENT(OnWheelSpinClose);

void DoFireWheelSpin() { OnWheelSpin.Invoke(); }
void DoFireWheelSpinEnd() { OnWheelSpinEnd.Invoke(); }
void DoFireWheelSpinClose() { OnWheelSpinClose.Invoke(); }

// Sound settings ----------------------------------------------------------------------------------------------------

HUB_EVENT(OnEnableBackgroundMusicEvent);
HUB_EVENT(OnEnableBackgroundMusic);
HUB_EVENT(OnEnableGameSoundEvent);
HUB_EVENT(OnEnableGameSound);

// Music and sound have two events each, with names that differ only in the ending "Event". Each
// raiser reaches its own event alone, so a handler on one of the pair misses a change announced
// through the other.
void DoFireOnEnableBackgroundMusicEvent(bool isEnable) { OnEnableBackgroundMusicEvent.Invoke(isEnable); }
void DoFireOnEnableBackgroundMusic(bool isEnable) { OnEnableBackgroundMusic.Invoke(isEnable); }
void DoFireOnEnableGameSoundEvent(bool isEnable) { OnEnableGameSoundEvent.Invoke(isEnable); }
void DoFireOnEnableGameSound(bool isEnable) { OnEnableGameSound.Invoke(isEnable); }

// Start-up, consent and adverts -------------------------------------------------------------------------------------

HUB_EVENT(OnConsentGathered);
HUB_EVENT(OnAlreadyHasConsent);
HUB_EVENT(OnGdprConsentComplete);
HUB_EVENT(OnATTInitialized);
HUB_EVENT(OnRemoteConfigUpdated);
HUB_EVENT(OnInitAds);
HUB_EVENT(OnAdmobInterAdClosed);
HUB_EVENT(OnAdmobRewardAdClosed);
HUB_EVENT(onMaxBannerLoaded);

// None of these start-up notices is remembered. A handler that subscribes after the raise is not
// told that consent was already gathered or the configuration updated, so it must subscribe before
// the step that raises the event.
void DoFireConsentGathered() { OnConsentGathered.Invoke(); }
void DoFireAlreadyHasConsent() { OnAlreadyHasConsent.Invoke(); }
void DoFireGdprConsentComplete() { OnGdprConsentComplete.Invoke(); }
void DoFireATTInitialized() { OnATTInitialized.Invoke(); }
void DoFireRemoteConfigUpdated() { OnRemoteConfigUpdated.Invoke(); }
void DoFireInitAds(bool state) { OnInitAds.Invoke(state); }
void DoFireAdmobInterAdClosed() { OnAdmobInterAdClosed.Invoke(); }
void DoFireAdmobRewardAdClosed() { OnAdmobRewardAdClosed.Invoke(); }
void DoFireMaxBannerLoaded() { onMaxBannerLoaded.Invoke(); }

// Debug -------------------------------------------------------------------------------------------------------------

HUB_EVENT(OnDebugLoadLevel);
HUB_EVENT(OnDebugNextLevelEvent);
HUB_EVENT(OnDebugPrevLevelEvent);
HUB_EVENT(OnDebugWinLevelEvent);

// The level number is not checked against the levels that exist; that is left to the handlers.
void DoFireDebugLoadLevel(int level) { OnDebugLoadLevel.Invoke(level); }
void DoFireDebugNextLevel() { OnDebugNextLevelEvent.Invoke(); }
void DoFireDebugPrevLevel() { OnDebugPrevLevelEvent.Invoke(); }
void DoFireDebugWinLevel() { OnDebugWinLevelEvent.Invoke(); }

// Older gameplays ---------------------------------------------------------------------------------------------------

HUB_EVENT(OnUnlockScrewBoxEvent);
HUB_EVENT(OnGameplayHudEnabled);
HUB_EVENT(OnMagnifierBtnClicked);
HUB_EVENT(OnSuperMagnifierBtnClicked);
HUB_EVENT(OnCompassBtnClicked);
HUB_EVENT(OnAssignPuzzleTimerUI);

void DoFireUnlockScrewBoxEvent() { OnUnlockScrewBoxEvent.Invoke(); }
void DoFireGameplayHudEnabled() { OnGameplayHudEnabled.Invoke(); }
void DoFireMagnifierBtnClicked() { OnMagnifierBtnClicked.Invoke(); }
void DoFireSuperMagnifierBtnClicked() { OnSuperMagnifierBtnClicked.Invoke(); }
void DoFireCompassBtnClicked() { OnCompassBtnClicked.Invoke(); }
// Handlers that go on updating the label after this returns rely on both objects staying alive;
// nothing here tells them when either is destroyed.
void DoFireAssignPuzzleTimerUI(Node* timerBox, Text* label) { OnAssignPuzzleTimerUI.Invoke(timerBox, label); }

#undef HUB_EVENT

}  // namespace EventManager
