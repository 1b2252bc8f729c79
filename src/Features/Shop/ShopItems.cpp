/*
 * Pays out what the shop sells and checks the table the offers come from. A press on an item's
 * button runs Buy, which hands the kind's Grant to the store purchase as its callback. Grant makes
 * the payment and leaves fly-ins, counter updates and the closing of the shop to Later, whose
 * steps may outlive the item and so capture values or handles, not the item itself. CheckLoaded
 * faults rows with amounts their kind does not pay, and AddShopItem turns a row into the matching
 * item.
 */
#include "Features/Shop/ShopItems.h"

#include <fmt/format.h>

#include <memory>
#include <set>

#include "DevTools/Tools/StringExtensions.h"
#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/Pause/LevelRetry.h"
#include "Kit/Ads/AdsState.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Market/StorePurchase.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

using GameEnum::AssetType;

/// Real seconds from now, on an owner that outlives the shop and the level: the steps of a grant go on after the
/// shop has closed.
void Later(float seconds, std::function<void()> step) {
    Routines::After(LevelRetry::RunOwner(), seconds, std::move(step), true);
}

bool ShopOnTop() { return EventManager::DoFireGetTopViewEvent() == int(Views::Shop); }

// Zero unless the shop's counter is both wanted and present. The coin fly-in asks for this when it
// starts, not at the purchase, so a counter that has gone in the meantime is noticed.
Vec3 CoinTarget(bool shopTarget) {
    return shopTarget && CurrencyAnimator::coinTargetPosShopRef ? CurrencyAnimator::coinTargetPosShopRef->Position()
                                                                : Vec3(0);
}

Vec3 HeartTarget(bool shopTarget) {
    return shopTarget && CurrencyAnimator::heartTargetPosShopRef ? CurrencyAnimator::heartTargetPosShopRef->Position()
                                                                 : Vec3(0);
}

/// The four boosters of a grant, in their index order.
struct BoosterAmounts {
    int freeze, hammer, magnet, rocket;
    // The index must be 0 to 3, as the array access checks no range.
    int At(int index) const { return std::array{freeze, hammer, magnet, rocket}[size_t(index)]; }
};
// Has to keep the order of BoosterAmounts, because one index picks both the amount and the asset:
// index 2 is the magnet in each.
constexpr std::array kBoosterAssets{AssetType::TimeFreeze, AssetType::Hammer, AssetType::Magnet, AssetType::Rocket};

void AddBoosters(UserResourcesObserver& resources, const BoosterAmounts& amounts) {
    // The quantity changes before its event fires, so a counter that refreshes on the event can
    // read the new stock.
    for (int index = 0; index < 4; ++index) {
        resources.ChangeBoosterQuantity(index, amounts.At(index));
        EventManager::DoFireUpdateBoosterQuantityEvent(index);
    }
}

/// Flies coins in, counts the shop's counter, and pays them through the ledger `landing` seconds after `start`; a
/// quit in between pays them as the app closes.
void PayCoins(int coins, float start, bool shopTarget, std::string source) {
    // Recorded before any delayed step, so the coins are pending from the purchase on. With a
    // start of 1, the fly-in begins after 1 s, the counter's text follows kCoinTextDelay later,
    // and both the payment and the earn report come kGrantDelay after the fly-in began.
    CoinLedger::Grant(float(coins), start + CoinLedger::kGrantDelay);
    auto flyIn = [coins, shopTarget] {
        CurrencyAnimator::CoinAnimation(CoinTarget(shopTarget));
        CurrencyAnimator::TextAnimation(coins);
        Later(CoinsInApp::kCoinTextDelay, [coins] { EventManager::DoFireUpdateShopCoinText(coins); });
    };
    if (start > 0)
        Later(start, flyIn);
    else
        flyIn();
    // The last use of the source text, so it can be moved into the step.
    Later(start + CoinLedger::kGrantDelay, [coins, source = std::move(source)] {
        EventManager::DoFireAssetEarn(AssetType::Coins, coins, source, BaseInAppItem::kShopEarnType);
    });
}

GameStateMachine* FindStateMachine() {
    // Goes through the roots of each open scene and stops at the first machine found. With none,
    // the result is null and a LossWatch built on it never stands.
    for (int index = 0; index < SceneManager::Count(); ++index)
        for (const auto& root : SceneManager::At(index).Roots())
            if (auto* machine = root->GetInChildren<GameStateMachine>(true)) return machine;
    return nullptr;
}

/// Watches the loss a revive bundle was bought in: it stands until the level goes back into play, is replayed or
/// left, or another level loads.
class LossWatch : public Tracked {
public:
    LossWatch() : _machine(FindStateMachine()) {
        // Decided once, at the purchase. Nothing sets the flag back to true, so a bundle bought
        // outside a loss gives a watch that revives nothing.
        _stands = _machine && _machine->CurrentState() == GameState::Lose;
        // The state alone would not be enough: the player could leave this loss and lose again
        // before the shop closes, and the state would read Lose both times. These events mark the
        // first loss as over.
        EventManager::OnReviveEvent += {this, &LossWatch::Revived};
        EventManager::OnReviveOnBombEvent += {this, &LossWatch::RevivedFrom};
        EventManager::OnGateFailReviveEvent += {this, &LossWatch::RevivedFrom};
        EventManager::OnReplayLevel += {this, &LossWatch::Ended};
        EventManager::OnGotoHome += {this, &LossWatch::Ended};
        EventManager::OnLevelLoaded += {this, &LossWatch::Ended};
    }
    ~LossWatch() override {
        // Mirrors the constructor: an event subscribed there needs its removal here.
        EventManager::OnReviveEvent -= {this, &LossWatch::Revived};
        EventManager::OnReviveOnBombEvent -= {this, &LossWatch::RevivedFrom};
        EventManager::OnGateFailReviveEvent -= {this, &LossWatch::RevivedFrom};
        EventManager::OnReplayLevel -= {this, &LossWatch::Ended};
        EventManager::OnGotoHome -= {this, &LossWatch::Ended};
        EventManager::OnLevelLoaded -= {this, &LossWatch::Ended};
        ExpireHandles();
    }
    /// The state machine of a loss that still stands, or none.
    GameStateMachine* Standing() const {
        // Three things must hold: no event has ended the loss, the machine still exists, and it is
        // still in Lose.
        GameStateMachine* machine = _machine.Get();
        return _stands && machine && machine->CurrentState() == GameState::Lose ? machine : nullptr;
    }

private:
    void Revived(GameEnum::BoosterType) { _stands = false; }
    void RevivedFrom(FailState) { _stands = false; }
    void Ended() { _stands = false; }

    Handle<GameStateMachine> _machine;
    bool _stands = false;
};

void ReviveStandingLoss(const LossWatch& watch) {
    GameStateMachine* machine = watch.Standing();
    if (!machine) return;
    // The event has to match how the level was lost; a timeout goes out as a FreezeTime revive.
    // The steps after the switch are shared by all three cases, with the resume last.
    switch (machine->CurrentFailState()) {
        case FailState::GateClosed: EventManager::DoFireGateFailReviveEvent(FailState::GateClosed); break;
        case FailState::BombExploded: EventManager::DoFireOnReviveOnBombEvent(FailState::BombExploded); break;
        case FailState::TimeEnded: EventManager::DoFireOnReviveEvent(GameEnum::BoosterType::FreezeTime); break;
    }
    EventManager::DoFireHideViewEvent(Views::Revive);
    AnalyticsManager::LogGenericEvent(UserData::CurrentLevel(), "level_revive");
    EventManager::DoFireGetMoreTime();
    EventManager::DoFireResumeGame();
}

}  // namespace

// The base ------------------------------------------------------------------------------------------------------------

UserResourcesObserver& BaseInAppItem::Resources() const {
    // Loading and paying both go through here, so they work on the same record.
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

// Names the source of a bundle's earns after its product identifier. CoinsInApp builds its own
// instead, from "Coins_" and the unchanged identifier.
std::string BaseInAppItem::Source() const {
    return Kestrun::Tools::StringExtensions::ToTitleCaseWithUnderscores(inAppProduct.AndroidProductId);
}

void BaseInAppItem::OnCreate() { Resources().Load(); }

void BaseInAppItem::OnEnable() {
    // The listener's id is kept so that OnDisable takes off this one alone and leaves the button's
    // other listeners in place.
    if (buyButton) _buy = buyButton->onClick.AddListener(*this, [this] { Buy(); });
}

void BaseInAppItem::OnDisable() {
    if (buyButton) buyButton->onClick.RemoveListener(_buy);
    _buy = 0;
}

void BaseInAppItem::Buy() {
    // Nothing is paid here; the payment waits until BuyFromStore calls back.
    BuyFromStore(*this, inAppProduct, title, [this] { Grant(); });
}

// The kinds -----------------------------------------------------------------------------------------------------------

void BundleInApp::Grant() {
    // Taken once at the start: the coins fly in after a delay, and another view may be on top by
    // then.
    const bool shopTarget = ShopOnTop();
    const std::string source = Source();
    if (livesHours >= 1) {
        // The lives event takes seconds and the earn takes minutes, so 2 hours go out as 7200 and
        // 120.
        EventManager::DoFirePurchasedInfiniteLivesEvent(float(livesHours) * 3600);
        EventManager::DoFireAssetEarn(AssetType::Lives, livesHours * 60, source, kShopEarnType);
        // A local copy, because naming the field in the lambda would capture the item, which may
        // be gone when the step runs.
        const int hours = livesHours;
        Later(kLivesTextDelay, [hours] { EventManager::DoFireUpdateShopLivesText(hours); });
        // Whole division: 12 hours pass 2 to the animation.
        CurrencyAnimator::HeartAnimation(HeartTarget(shopTarget), livesHours / 5);
    }
    const BoosterAmounts boosters{freezeTimeBooster, hammerBooster, magnetBooster, rocketBooster};
    UserResourcesObserver& resources = Resources();
    // All four boosters are updated and announced, even at zero, but an earn is reported only for
    // those the bundle really pays.
    for (int index = 0; index < 4; ++index) {
        resources.ChangeBoosterQuantity(index, boosters.At(index));
        EventManager::DoFireUpdateBoosterQuantityEvent(index);
        if (boosters.At(index) >= 1)
            EventManager::DoFireAssetEarn(kBoosterAssets[size_t(index)], boosters.At(index), source, kShopEarnType);
    }
    if (rewardCoins >= 1) PayCoins(rewardCoins, kCoinsFlyIn, shopTarget, source);
    // The watch begins now rather than when the shop closes, so that it sees the loss end in
    // between. It is shared because std::function needs a copyable closure; once Grant returns,
    // the step below is what keeps it alive.
    std::shared_ptr<LossWatch> watch = reviveAction ? std::make_shared<LossWatch>() : nullptr;
    Later(kCloseShop, [watch] {
        // The shop is told to hide before the revive, which resumes the game. If the level was
        // replayed or left during the delay, the watch no longer stands and only the shop closes.
        EventManager::DoFireHideViewEvent(Views::Shop);
        if (watch) ReviveStandingLoss(*watch);
    });
}

void CoinsInApp::Grant() {
    // The fly-in starts within this call and aims at the shop's counter without asking which view
    // is on top, unlike a bundle's.
    PayCoins(amount, 0, true, "Coins_" + inAppProduct.AndroidProductId);
    Later(kCloseShop, [] { EventManager::DoFireHideViewEvent(Views::Shop); });
}

void LivesInApp::Grant() {
    // A repeatable item pays coins through the purchase event, which InAppController credits, and
    // its card stays. The one-time kind below ignores the amount, gives a fixed period and hides
    // its card.
    if (repeatable) {
        EventManager::DoFireInAppPurchased(Currency::Coins, amount);
        return;
    }
    EventManager::DoFirePurchasedInfiniteLivesEvent(kOneTimeSeconds);
    node().SetActive(false);
}

void GoldPassInApp::Grant() {
    EventManager::DoFireGoldPassPurchased();
    Constants::SetGoldSeasonPassActivated(true);
}

void RemoveAdsInApp::HideObject() {
    // Falls back to the item's own node when no target was set or the target has gone.
    if (Node* target = objectToHide.Get())
        target->SetActive(false);
    else
        node().SetActive(false);
}

namespace {
void RemoveAdsNow() {
    // The flag is set first, so whatever reacts to the hidden banner or the event already finds
    // ads removed. It is set even when there is no AdsManager.
    AdsState::SetRemoveAds(true);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    EventManager::DoFireRemoveAdsPurchased();
}
}  // namespace

void RemoveAdsInApp::Grant() {
    if (hideAfterPurchase) HideObject();
    RemoveAdsNow();
    // The item may be gone when the step runs, hence a handle and a copy of the flag. If the card
    // was to be hidden but no longer exists, that part is skipped and the shop is left alone.
    Handle<RemoveAdsInApp> self = this;
    const bool hide = hideAfterPurchase;
    Later(kAfterPurchase, [self, hide] {
        if (!hide)
            EventManager::DoFireHideViewEvent(Views::Shop);
        else if (self)
            self->HideObject();
        // Tested when the step runs, not at the purchase, so it goes by the view on top at that
        // moment.
        if (EventManager::DoFireGetTopViewEvent() == int(Views::RemoveAds)) EventManager::DoFireHideViewEvent();
    });
}

void RemoveAdsInAppBundle::Grant() {
    // The stored mark limits boosters and coins to one payment. A second Grant skips them but
    // still goes through the ads part below.
    if (Preferences::GetInt(kBoughtKey, 0) == 0) {
        AddBoosters(Resources(), {freezeTimeBooster, hammerBooster, magnetBooster, rocketBooster});
        const std::array amounts{freezeTimeBooster, hammerBooster, magnetBooster, rocketBooster};
        for (size_t index = 0; index < 4; ++index)
            EventManager::DoFireAssetEarn(kBoosterAssets[index], amounts[index], "Remove_Ads_Bundle", kShopEarnType);
        if (rewardCoins != 0) PayCoins(rewardCoins, 0, true, "Remove_Ads_Bundle");
    }
    Preferences::SetInt(kBoughtKey, 1);
    // With ads already removed there is nothing to switch off, so the card is hidden at once
    // instead of after kAfterPurchase, and without hideAfterPurchase nothing more happens.
    if (!AdsState::RemoveAds()) {
        RemoveAdsNow();
        Handle<RemoveAdsInAppBundle> self = this;
        const bool hide = hideAfterPurchase;
        Later(kAfterPurchase, [self, hide] {
            if (!hide)
                EventManager::DoFireHideViewEvent(Views::Shop);
            else if (self)
                self->HideObject();
        });
    } else if (hideAfterPurchase) {
        HideObject();
    }
}

void RemoveAdsConsumableInApp::Grant() {
    // Sets a state of its own rather than the flag that RemoveAdsNow sets, and does not fire the
    // remove-ads event.
    AdsState::SetRemoveAdsTime(true);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

// The purchase controller ---------------------------------------------------------------------------------------------

void InAppController::OnEnable() { EventManager::OnInAppPurchased += {this, &InAppController::OnInAppPurchased}; }

void InAppController::OnDisable() { EventManager::OnInAppPurchased -= {this, &InAppController::OnInAppPurchased}; }

void InAppController::OnInAppPurchased(Currency, int amount) {
    // A purchase event within purchaseDelay of the last credited one is dropped, not queued. The
    // flag goes up before the currency is added, so an event raised during that call is ignored
    // too. The event's currency is not looked at: the amount is credited as coins.
    if (purchaseUpdateInProgress) return;
    purchaseUpdateInProgress = true;
    CurrencyManager::AddCurrency(Currency::Coins, amount, true);
    Tween::DelayedCall(*this, purchaseDelay, [this] { purchaseUpdateInProgress = false; });
}

// The table -----------------------------------------------------------------------------------------------------------

namespace {
/// The fields a kind pays; any other amount in its row would show what it does not give.
struct PaidFields {
    bool amount, coins, boosters, lives, revive, hide;
};

PaidFields Paid(ShopItemKind kind) {
    switch (kind) {
        case ShopItemKind::BundleInApp: return {false, true, true, true, true, false};
        case ShopItemKind::CoinsInApp:
        case ShopItemKind::LivesInApp: return {true, false, false, false, false, false};
        case ShopItemKind::RemoveAdsInApp: return {false, false, false, false, false, true};
        case ShopItemKind::RemoveAdsInAppBundle: return {false, true, true, false, false, true};
        case ShopItemKind::GoldPassInApp:
        case ShopItemKind::RemoveAdsConsumableInApp: break;
    }
    // An empty initialiser makes every field false, so a gold pass row with an amount of 5 is
    // refused.
    return {};
}
}  // namespace

void ShopItemTable::CheckLoaded(const DataCursor& root) const {
    const DataCursor list = root.Member("items");
    std::set<std::string> products;
    for (size_t index = 0; index < items.size(); ++index) {
        const ShopItemRow& row = items[index];
        // The same index picks the row and its place in the data, so a fault points at the entry
        // that caused it.
        const DataCursor at = list.Element(index);
        const PaidFields paid = Paid(row.kind);
        auto refuse = [&](bool set, bool allowed, const char* field) {
            if (set && !allowed) at.Member(field).Fault("this kind of item does not pay it");
        };
        refuse(row.amount != 0, paid.amount, "amount");
        refuse(row.rewardCoins != 0, paid.coins, "rewardCoins");
        const bool boosters = row.freezeTimeBooster || row.hammerBooster || row.magnetBooster || row.rocketBooster;
        // The four boosters are tested together, and a fault in any of them is reported at the
        // first one's field.
        refuse(boosters, paid.boosters, "freezeTimeBooster");
        refuse(row.livesHours != 0, paid.lives, "livesHours");
        // Needs a kind that can revive and the revive section as well. A bundle in that section
        // may still leave the action off.
        refuse(row.reviveAction, paid.revive && row.section == ShopSection::Revive, "reviveAction");
        refuse(row.hideAfterPurchase, paid.hide, "hideAfterPurchase");
        // For the kinds sold by amount, zero is a fault as well as a negative number.
        if (paid.amount && row.amount < 1) at.Member("amount").Fault("must be at least 1");
        if (row.rewardCoins < 0 || row.livesHours < 0 || row.freezeTimeBooster < 0 || row.hammerBooster < 0 ||
            row.magnetBooster < 0 || row.rocketBooster < 0)
            at.Fault("amounts cannot be negative");
        if (row.repeatable) at.Member("repeatable").Fault("repeatable lives pay coins the player never sees");
        if (row.section == ShopSection::Revive && row.kind != ShopItemKind::BundleInApp)
            at.Member("section").Fault("the revive view offers bundles only");
        if (row.product.AndroidProductId.empty()) at.Member("product").Fault("needs a product identifier");
        // Inserting fails when the identifier is already in the set, so the fault lands on the
        // later of the two rows.
        if (!products.insert(row.product.AndroidProductId).second)
            at.Member("product").Fault("the product is sold twice");
        if (row.titleKey.empty()) at.Member("titleKey").Fault("needs a title");
    }
}

const ShopItemTable& ShopItemTable::Shipped() { return DataAssets::Get<ShopItemTable>("Data/ShopItems"); }

namespace {
/// The coins and boosters a bundle pays, the same fields on both kinds of bundle.
template <class Bundle>
void GiveBundleRewards(Bundle& bundle, const ShopItemRow& row) {
    // The lives and the revive action are left to the caller, since a remove-ads bundle pays
    // neither.
    bundle.rewardCoins = row.rewardCoins;
    bundle.freezeTimeBooster = row.freezeTimeBooster;
    bundle.hammerBooster = row.hammerBooster;
    bundle.magnetBooster = row.magnetBooster;
    bundle.rocketBooster = row.rocketBooster;
}
}  // namespace

BaseInAppItem& AddShopItem(Node& node, const ShopItemRow& row) {
    BaseInAppItem* item = nullptr;
    // Each kind needs its case here: one without it would leave the item null for the lines after
    // the switch.
    switch (row.kind) {
        case ShopItemKind::BundleInApp: {
            auto& bundle = node.Add<BundleInApp>();
            GiveBundleRewards(bundle, row);
            bundle.livesHours = row.livesHours;
            bundle.reviveAction = row.reviveAction;
            item = &bundle;
            break;
        }
        case ShopItemKind::CoinsInApp:
            node.Add<CoinsInApp>().amount = row.amount;
            item = node.Get<CoinsInApp>();
            break;
        case ShopItemKind::LivesInApp: {
            auto& lives = node.Add<LivesInApp>();
            lives.amount = row.amount;
            lives.repeatable = row.repeatable;
            item = &lives;
            break;
        }
        case ShopItemKind::GoldPassInApp: item = &node.Add<GoldPassInApp>(); break;
        case ShopItemKind::RemoveAdsInApp: {
            auto& removeAds = node.Add<RemoveAdsInApp>();
            removeAds.hideAfterPurchase = row.hideAfterPurchase;
            item = &removeAds;
            break;
        }
        case ShopItemKind::RemoveAdsInAppBundle: {
            auto& bundle = node.Add<RemoveAdsInAppBundle>();
            bundle.hideAfterPurchase = row.hideAfterPurchase;
            GiveBundleRewards(bundle, row);
            item = &bundle;
            break;
        }
        case ShopItemKind::RemoveAdsConsumableInApp: item = &node.Add<RemoveAdsConsumableInApp>(); break;
    }
    // Common to all kinds. The button and the title are not in the row's product, so the caller
    // sets them.
    item->inAppProduct = row.product;
    return *item;
}
