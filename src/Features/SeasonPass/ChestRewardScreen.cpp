/*
 * Opens a chest on screen: SetUI lights the slot of each content and hands the contents out one
 * after another, the first at once and the rest a step apart. GiveReward plays the animation for a
 * reward, books it and later asks the rest of the interface to refresh. The later grants are
 * queued in PendingGrants and do not use the screen, while the closing is a tween call bound to
 * it. ResetUI then clears the slots for the next chest.
 */
#include "Features/SeasonPass/ChestRewardScreen.h"

#include <fmt/core.h>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassWrapper.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/PendingGrants.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Theme/Icons.h"

namespace {
using GameEnum::BoosterType;

// A reward whose sprite has no known icon name gets the default icon of its type.
std::string IconName(const SeasonPassRewards& reward) {
    std::string name = RewardIcons::NameOf(reward.rewardIcon);
    return name.empty() ? std::string(RewardIcons::DefaultFor(reward.rewardType)) : name;
}
}  // namespace

void ChestRewardScreen::GiveReward(UserResourcesObserver& resources, const SeasonPassRewards& reward) {
    const int value = reward.rewardValue;
    // Shared by the plain boosters and the untimed loadout ones. The quantity changes before the
    // event fires, so listeners that read it see the new count.
    auto boosters = [&](BoosterType type) {
        CurrencyAnimator::GenericRewardAnimation(value, IconName(reward));
        resources.ChangeBoosterQuantity(int(type), value);
        EventManager::DoFireUpdateBoosterQuantityEvent(int(type));
    };
    switch (reward.rewardType) {
        case RewardType::Coins:
            CurrencyAnimator::CoinAnimation(Vec3(0));
            CurrencyAnimator::TextAnimation(value);
            EventManager::DoFireAssetEarn(GameEnum::AssetType::Coins, value, "Chest_Reward", "Free");
            CoinLedger::Grant(float(value));
            break;
        case RewardType::Freeze:
        case RewardType::Hammer:
        case RewardType::Magnet:
        case RewardType::Rocket:
            if (reward.isTimed) {
                Log::Warning("isTimed {} rewards are not supported yet.", EnumName(reward.rewardType));
                break;
            }
            boosters(reward.rewardType == RewardType::Freeze   ? BoosterType::FreezeTime
                     : reward.rewardType == RewardType::Hammer ? BoosterType::Hammer
                     : reward.rewardType == RewardType::Magnet ? BoosterType::Magnet
                                                               : BoosterType::Rocket);
            break;
        case RewardType::Lives:
            CurrencyAnimator::HeartAnimation(Vec3(0), 0);
            // Lives come in two nested waits: the grant after kLivesDelay, then the text
            // kLivesTextDelay after that. The grant carries the value times 60, so 30 goes out as
            // 1800, while the text gets the plain 30.
            PendingGrants::After(SeasonPassWrapper::kLivesDelay, [value] {
                EventManager::DoFirePurchasedInfiniteLivesEvent(float(value) * 60);
                PendingGrants::After(SeasonPassWrapper::kLivesTextDelay,
                                     [value] { EventManager::DoFireUpdateShopLivesText(value); });
            });
            break;
        case RewardType::LoadoutTime:
        case RewardType::LoadoutRocket: {
            const auto type =
                reward.rewardType == RewardType::LoadoutTime ? BoosterType::LoadoutTime : BoosterType::LoadoutRocket;
            if (reward.isTimed) {
                // A timed loadout reward shows its length, for example "15M" for 15, and starts an
                // infinite booster; the stored quantity is left alone.
                CurrencyAnimator::GenericRewardAnimation(fmt::format("{}M", value), IconName(reward));
                SeasonPassWrapper::StartInfiniteBooster(type, value);
            } else {
                boosters(type);
            }
            break;
        }
        // Nothing is granted for these two, but the refresh below still runs.
        case RewardType::Chest:
        case RewardType::GoldenTicket: break;
    }
    // Queued once per reward, not once per chest, so each grant brings its own refresh.
    PendingGrants::After(SeasonPassWrapper::kRefreshDelay, [] {
        EventManager::DoFireSeasonPassRewardReceived();
        EventManager::DoFireHideAllCurrencies();
    });
}

void ChestRewardScreen::SetUI(const std::vector<SeasonPassRewards>& contents, const Sprite* chest) {
    if (chestIcon) {
        const std::string name = RewardIcons::NameOf(chest);
        chestIcon->SetIcon(name.empty() ? "chest" : name);
    }
    UserResourcesObserver* resources = userResourcesObserver ? userResourcesObserver : &UserResourcesObserver::Shared();
    for (size_t i = 0; i < contents.size(); ++i) {
        const SeasonPassRewards& content = contents[i];
        // The reward type's number is the slot index. Types beyond the arrays, or with an empty
        // slot, show nothing but are still granted. Two contents of one type share a slot: both
        // are granted, and the text shows the later value.
        const size_t slot = size_t(content.rewardType);
        if (slot < rewardIcons.size() && rewardIcons[slot]) rewardIcons[slot]->node().SetActive(true);
        if (slot < rewardTexts.size() && rewardTexts[slot])
            rewardTexts[slot]->SetText(fmt::format("{}", content.rewardValue));
        // The content is captured by copy because the caller's vector may be gone when the wait
        // ends.
        if (i == 0)
            GiveReward(*resources, content);
        else
            PendingGrants::After(kStep * float(i), [resources, content] { GiveReward(*resources, content); });
    }
    // Falls after the last grant has started: three contents are given at 0, 1 and 2 steps, and
    // the screen closes at 3 steps plus kCloseAfter.
    Tween::DelayedCall(
        *this, kStep * float(contents.size()) + kCloseAfter, [this] { ResetUI(); }, true);
}

// SetUI only switches slots on, so icons and texts left from this chest would show up again in the
// next one without this.
void ChestRewardScreen::ResetUI() {
    for (auto& icon : rewardIcons)
        if (icon) icon->node().SetActive(false);
    for (auto& text : rewardTexts)
        if (text) text->SetText("");
    node().SetActive(false);
}
