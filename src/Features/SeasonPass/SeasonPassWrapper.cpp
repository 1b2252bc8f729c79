/*
 * Pays out season pass rewards, claimed singly or as the contents of a chest. Two events lead in
 * while the wrapper is enabled, and both end in Grant, which pays through Pay and then schedules a
 * refresh. Pay picks the route by type: coins go to the ledger, boosters to the resources
 * observer, and lives go out through events after a delay. Delayed steps wait in PendingGrants and
 * carry copied values or a checked handle, so they do not need the wrapper to exist when they run.
 */
#include "Features/SeasonPass/SeasonPassWrapper.h"

#include <fmt/core.h>

#include <algorithm>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/Lives/LivesData.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/PendingGrants.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {
using GameEnum::AssetType;
using GameEnum::BoosterType;
constexpr const char* kSource = "Season_Pass";
constexpr int kGoldTicketLives = 8;

// An icon that yields no name falls back to the default icon of the given type.
std::string IconName(const Sprite* icon, RewardType type) {
    std::string name = RewardIcons::NameOf(icon);
    return name.empty() ? std::string(RewardIcons::DefaultFor(type)) : name;
}
}  // namespace

UserResourcesObserver& SeasonPassWrapper::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

// OnDisable must drop these same two pairs, or a disabled wrapper would go on paying.
void SeasonPassWrapper::OnEnable() {
    EventManager::OnGiveSeasonPassReward += {this, &SeasonPassWrapper::GiveReward};
    EventManager::OnChestRewarded += {this, &SeasonPassWrapper::GiveChestReward};
}

void SeasonPassWrapper::OnDisable() {
    EventManager::OnGiveSeasonPassReward -= {this, &SeasonPassWrapper::GiveReward};
    EventManager::OnChestRewarded -= {this, &SeasonPassWrapper::GiveChestReward};
}

AssetType SeasonPassWrapper::GetAssetTypeFromBoosterType(int boosterIndex) {
    switch (BoosterType(boosterIndex)) {
        case BoosterType::FreezeTime: return AssetType::TimeFreeze;
        case BoosterType::Hammer: return AssetType::Hammer;
        case BoosterType::Magnet: return AssetType::Magnet;
        case BoosterType::Rocket: return AssetType::Rocket;
        case BoosterType::LoadoutTime: return AssetType::LoadoutTime;
        case BoosterType::LoadoutRocket: return AssetType::LoadoutRocket;
    }
    // An index that matches no booster falls through to here and is reported as coins.
    return AssetType::Coins;
}

void SeasonPassWrapper::StartInfiniteBooster(BoosterType type, int minutes) {
    const std::string_view name = EnumName(type);
    Constants::InfiniteBoosters(name, true);
    // The end is counted from the current wall time, not from an earlier end date: 15 minutes
    // gives now plus 900 seconds.
    Constants::SetInfiniteBoostersEndDate(name, Time::Wall().AddSeconds(double(minutes) * 60));
}

void SeasonPassWrapper::GiveReward(RewardType type, int value, bool isTimed, const Sprite* icon) {
    Grant(Resources(), type, value, isTimed, icon);
}

void SeasonPassWrapper::Grant(UserResourcesObserver& resources, RewardType type, int value, bool isTimed,
                              const Sprite* icon) {
    Pay(resources, type, value, isTimed, icon);
    // Each grant schedules its own refresh, even for a type that Pay has nothing to pay for, so a
    // chest sets off one refresh per content.
    PendingGrants::After(kRefreshDelay, [] {
        EventManager::DoFireSeasonPassRewardReceived();
        EventManager::DoFireHideAllCurrencies();
    });
}

// Each handled case returns by itself, so control leaves the switch only for a type without a
// case, which is logged at the end.
void SeasonPassWrapper::Pay(UserResourcesObserver& resources, RewardType type, int value, bool isTimed,
                            const Sprite* icon) {
    switch (type) {
        case RewardType::Coins:
            EventManager::DoFireUpdateMainMenuEvent();
            CurrencyAnimator::CoinAnimation(Vec3(0));
            CurrencyAnimator::TextAnimation(value);
            EventManager::DoFireAssetEarn(AssetType::Coins, value, kSource, "Free");
            CoinLedger::Grant(float(value));
            return;
        case RewardType::Freeze:
        case RewardType::Hammer:
        case RewardType::Magnet:
        case RewardType::Rocket: {
            // The case labels let in just four types, so what is not Freeze, Hammer or Magnet must
            // be Rocket.
            const int index = type == RewardType::Freeze   ? int(BoosterType::FreezeTime)
                              : type == RewardType::Hammer ? int(BoosterType::Hammer)
                              : type == RewardType::Magnet ? int(BoosterType::Magnet)
                                                           : int(BoosterType::Rocket);
            // A timed reward of these four types is logged and grants nothing.
            if (isTimed) {
                Log::Warning("isTimed {} rewards are not supported yet.", EnumName(type));
                return;
            }
            GiveBoosterHelperFunc(resources, index, value, icon, fmt::format("x{}", value));
            return;
        }
        case RewardType::Lives:
            EventManager::DoFireUpdateMainMenuEvent();
            CurrencyAnimator::HeartAnimation(Vec3(0), 0);
            // The value is minutes and is multiplied by 60 for the event, so 30 becomes 1800; the
            // shop text gets the plain 30 a little later.
            PendingGrants::After(kLivesDelay, [value] {
                EventManager::DoFirePurchasedInfiniteLivesEvent(float(value) * 60);
                PendingGrants::After(kLivesTextDelay, [value] { EventManager::DoFireUpdateShopLivesText(value); });
            });
            return;
        case RewardType::Chest: return;  // a chest arrives with its contents, as a chest
        case RewardType::GoldenTicket: {
            // The lives settings change at once, while the lives themselves follow after
            // kLivesDelay.
            if (Configs::GameConfigs) {
                Configs::GameConfigs->InitialLives = kGoldTicketLives;
                Configs::GameConfigs->OutOfLivesBuyValue = kGoldTicketLives;
            }
            const int lives = GamePersistentVariable::livesData ? GamePersistentVariable::livesData->currentLives : 0;
            // Tops the player up to 8 and does not add 8: with 3 lives the total is 5, and with 8
            // or more it is held at 0. Without lives data the count is taken as 0, which gives the
            // full 8.
            const int total = std::max(0, kGoldTicketLives - lives);
            EventManager::DoFireShowAllCurrencies();
            CurrencyAnimator::HeartAnimation(Vec3(0), 0);
            PendingGrants::After(kLivesDelay, [total] {
                EventManager::DoFireBuyLivesEvent(total);
                EventManager::DoFireAssetEarn(AssetType::Lives, total, kSource, "Total_Lives");
                PendingGrants::After(kLivesTextDelay, [] { EventManager::DoFireUpdateCurrencyEvent(Currency::Lives); });
            });
            return;
        }
        case RewardType::LoadoutTime:
        case RewardType::LoadoutRocket: {
            const auto booster =
                type == RewardType::LoadoutTime ? BoosterType::LoadoutTime : BoosterType::LoadoutRocket;
            // The value means minutes for a timed reward, shown as "15M", and otherwise a count,
            // shown as "x15".
            if (isTimed)
                GiveLoadOutItems(booster, value, icon, fmt::format("{}M", value));
            else
                GiveBoosterHelperFunc(resources, int(booster), value, icon, fmt::format("x{}", value));
            return;
        }
    }
    Log::Warning("Unknown reward type: {}", int(type));
}

void SeasonPassWrapper::GiveBoosterHelperFunc(UserResourcesObserver& resources, int index, int amount,
                                              const Sprite* icon, const std::string& text) {
    CurrencyAnimator::GenericRewardAnimation(text, IconName(icon, RewardType::Hammer));
    // The quantity changes before the update event, so its handlers find the new stock.
    resources.ChangeBoosterQuantity(index, amount);
    EventManager::DoFireUpdateBoosterQuantityEvent(index);
    EventManager::DoFireAssetEarn(GetAssetTypeFromBoosterType(index), amount, kSource, "Free");
}

void SeasonPassWrapper::GiveLoadOutItems(BoosterType type, int minutes, const Sprite* icon, const std::string& text) {
    CurrencyAnimator::GenericRewardAnimation(text, IconName(icon, RewardType::LoadoutTime));
    StartInfiniteBooster(type, minutes);
    // The amount reported here is minutes, not a number of boosters.
    EventManager::DoFireAssetEarn(GetAssetTypeFromBoosterType(int(type)), minutes, kSource, "Free");
}

void SeasonPassWrapper::GiveChestReward(std::vector<SeasonPassRewards> contents, const Sprite* /*chestIcon*/) {
    // The matching true goes out one step after the last content: three contents land at 0, 1 and
    // 2 steps, and it follows at 3. An empty chest schedules it with a delay of zero.
    EventManager::DoFireBlockSeasonpassClaimButton(false);
    for (size_t i = 0; i < contents.size(); ++i) {
        // Copied because the delayed grants run after contents has gone out of scope.
        const SeasonPassRewards content = contents[i];
        // The wrapper may be destroyed before a later content is due. The handle then tests false
        // and the shared observer is paid, so the reward is not lost.
        auto grant = [self = Handle<SeasonPassWrapper>(this), content] {
            Grant(self ? self->Resources() : UserResourcesObserver::Shared(), content.rewardType, content.rewardValue,
                  content.isTimed, content.rewardIcon);
        };
        // The first content lands at once; the rest wait their turn but are owed from the moment of the claim.
        if (i == 0)
            grant();
        else
            PendingGrants::After(kChestStep * float(i), grant);
    }
    PendingGrants::After(kChestStep * float(contents.size()),
                         [] { EventManager::DoFireBlockSeasonpassClaimButton(true); });
}
