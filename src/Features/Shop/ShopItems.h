#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Kit/Currency/Currency.h"
#include "Kit/Market/InAppProduct.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

class Button;
class Node;
class UserResourcesObserver;

/// The game shop's offers. Each item is bought through the store (its buy button opens the store's sheet) and
/// pays only on the store's confirmation, through its kind's `Grant`. Grants animate first and pay later; every
/// coin of a grant goes through the coin ledger, so leaving the app mid-animation still pays it, and only once.
class BaseInAppItem : public Component {
public:
    /// The record the boosters go to; the shared one unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
    Casual::Market::InAppProduct inAppProduct;
    Handle<Button> buyButton;
    /// The line the store's sheet shows.
    std::string title;

    /// Pays what the item sells.
    virtual void Grant() = 0;
    /// Opens the store's purchase; nothing while another purchase is open.
    void Buy();

    /// The text every shop earn report carries as its item type.
    static constexpr const char* kShopEarnType = "Shop";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    UserResourcesObserver& Resources() const;
    /// The product's identifier in title case with underscores, as the earn reports name it.
    std::string Source() const;

private:
    ListenerId _buy = 0;
};

/// Infinite lives for `livesHours`, four boosters, then coins that fly in at 2.25 s and land at 3.5 s; the shop
/// closes at 6 s. With `reviveAction` it then revives the lost level, but only while that loss still stands: the
/// player may have left, replayed or revived meanwhile.
class BundleInApp : public BaseInAppItem {
public:
    static constexpr float kCoinsFlyIn = 2.25f, kCoinTextDelay = 0.5f, kCloseShop = 6, kLivesTextDelay = 0.5f;
    static constexpr int MaxLives = 5;

    int rewardCoins = 1000;
    int freezeTimeBooster = 0, hammerBooster = 0, magnetBooster = 0, rocketBooster = 0;
    int livesHours = 0;
    bool reviveAction = false;

    void Grant() override;
};

/// Coins to the game store 1.25 s after they fly to the shop's counter; the shop closes at 3.5 s.
class CoinsInApp : public BaseInAppItem {
public:
    static constexpr float kCoinTextDelay = 0.5f, kCloseShop = 3.5f;
    int amount = 0;
    void Grant() override;
};

/// Lives: once bought for good, a month of infinite lives; the repeatable kind pays its amount as kit coins through
/// the purchase controller, a store the player never sees, and is kept out of the shop's table.
class LivesInApp : public BaseInAppItem {
public:
    static constexpr float kOneTimeSeconds = 2'628'000;
    int amount = 0;
    bool repeatable = false;
    void Grant() override;
};

/// The season pass's gold track.
class GoldPassInApp : public BaseInAppItem {
public:
    int MaxLives = 8;
    void Grant() override;
};

/// Adverts removed for good; the item, or the object it names, goes away.
class RemoveAdsInApp : public BaseInAppItem {
public:
    static constexpr float kAfterPurchase = 1.75f;
    bool hideAfterPurchase = false;
    Handle<Node> objectToHide;
    void Grant() override;

protected:
    void HideObject();
};

/// Adverts removed for good, with boosters and coins the first time it is bought.
class RemoveAdsInAppBundle : public RemoveAdsInApp {
public:
    static constexpr const char* kBoughtKey = "RemoveAdsBundleBought";
    int rewardCoins = 1000;
    int freezeTimeBooster = 0, hammerBooster = 0, magnetBooster = 0, rocketBooster = 0;
    void Grant() override;
};

/// Adverts removed for a while (the flag that runs out).
class RemoveAdsConsumableInApp : public BaseInAppItem {
public:
    void Grant() override;
};

/// Pays a purchase's kit coins, at most once a `purchaseDelay`: a store that repeats its answer pays once.
class InAppController : public Component {
public:
    float purchaseDelay = 1;
    bool purchaseUpdateInProgress = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInAppPurchased(Currency currency, int amount);
};

// The shop's table ------------------------------------------------------------------------------------------------

enum class ShopItemKind : int32_t {
    BundleInApp,
    CoinsInApp,
    LivesInApp,
    GoldPassInApp,
    RemoveAdsInApp,
    RemoveAdsInAppBundle,
    RemoveAdsConsumableInApp
};
inline constexpr std::array<std::string_view, 7> kShopItemKindNames{"BundleInApp",
                                                                    "CoinsInApp",
                                                                    "LivesInApp",
                                                                    "GoldPassInApp",
                                                                    "RemoveAdsInApp",
                                                                    "RemoveAdsInAppBundle",
                                                                    "RemoveAdsConsumableInApp"};
constexpr std::span<const std::string_view> EnumNames(ShopItemKind) { return kShopItemKindNames; }

/// Where an item stands: the shop's market list, its remove-ads or gold-pass places, or the revive view's offers.
enum class ShopSection : int32_t { Market, RemoveAds, GoldPass, Revive };
inline constexpr std::array<std::string_view, 4> kShopSectionNames{"Market", "RemoveAds", "GoldPass", "Revive"};
constexpr std::span<const std::string_view> EnumNames(ShopSection) { return kShopSectionNames; }

/// One offer of the table: its kind, place, product and what it pays. Only the fields its kind pays may be set.
struct ShopItemRow {
    ShopItemKind kind = ShopItemKind::CoinsInApp;
    ShopSection section = ShopSection::Market;
    Casual::Market::InAppProduct product;
    std::string titleKey;
    std::string icon = "coin";
    int amount = 0;
    int rewardCoins = 0;
    int freezeTimeBooster = 0, hammerBooster = 0, magnetBooster = 0, rocketBooster = 0;
    int livesHours = 0;
    bool reviveAction = false;
    bool hideAfterPurchase = false;
    bool repeatable = false;

    NAMED_FIELDS(ShopItemRow, kind, section, product, titleKey, icon, amount, rewardCoins, freezeTimeBooster,
                 hammerBooster, magnetBooster, rocketBooster, livesHours, reviveAction, hideAfterPurchase, repeatable)
};

/// The shop's offers, as assets/Data/ShopItems.json lists them.
struct ShopItemTable {
    std::vector<ShopItemRow> items;

    /// Each item pays what it shows: amounts where its kind pays them and nowhere else, no revive outside the
    /// revive view, unique products, and no repeatable lives, whose coins the player would never see.
    void CheckLoaded(const DataCursor& root) const;
    static const ShopItemTable& Shipped();

    NAMED_FIELDS(ShopItemTable, items)
};

/// Adds the item of `row` to `node`, filled in from the row.
BaseInAppItem& AddShopItem(Node& node, const ShopItemRow& row);
