/*
 * Turns the past season's two reward lists into one set of gift slots and pays them when the
 * collect button is tapped. The first Show fetches both lists through events, sums them by kind
 * and fills the slots. The tap works from those stored sums: coins and lives are paid as totals,
 * the other kinds one by one while their icons fly off. Slot i, _iconRewardTypes[i] and
 * _entries[i] stand for the same gift, and the claim relies on that. Payments wait in
 * PendingGrants without holding the view, while the animations are tweens tied to it.
 */
#include "Features/SeasonPass/SeasonPassRewardsView.h"

#include <fmt/core.h>

#include <algorithm>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassGifts.h"
#include "Features/SeasonPass/SeasonPassWrapper.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/PendingGrants.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Theme/Icons.h"

namespace {
using GameEnum::BoosterType;
constexpr Vec3 kFlyTo{0, -600, 0};
constexpr float kFlyScale = 0.5f;

// While the icons fly, the rows must not pull the others into the gaps they leave.
void SetGridEnabled(const Handle<Node>& grid, bool enabled) {
    if (!grid) return;
    for (auto* group : grid->GetAllInChildren<LayoutGroup>(true)) group->SetEnabled(enabled);
}

/// Pays one slot's sum of boosters or unlimited loadout time; coins and lives are paid for the whole popup at once.
void GrantSlot(UserResourcesObserver& resources, const SeasonPassRewardsView::Entry& entry) {
    // The stock changes before the event goes out, so whoever handles it finds the new quantity.
    auto boosters = [&](BoosterType type) {
        resources.ChangeBoosterQuantity(int(type), entry.value);
        EventManager::DoFireUpdateBoosterQuantityEvent(int(type));
    };
    switch (entry.type) {
        case RewardType::Freeze: return boosters(BoosterType::FreezeTime);
        case RewardType::Hammer: return boosters(BoosterType::Hammer);
        case RewardType::Magnet: return boosters(BoosterType::Magnet);
        case RewardType::Rocket: return boosters(BoosterType::Rocket);
        case RewardType::LoadoutTime:
        case RewardType::LoadoutRocket: {
            const auto type =
                entry.type == RewardType::LoadoutTime ? BoosterType::LoadoutTime : BoosterType::LoadoutRocket;
            // A timed entry's value is minutes and starts an unlimited period; an untimed one is a
            // count added to the stock.
            if (entry.isTimed)
                SeasonPassWrapper::StartInfiniteBooster(type, entry.value);
            else
                boosters(type);
            return;
        }
        default: return;  // tickets and chests have nothing to pay here
    }
}
}  // namespace

UserResourcesObserver& SeasonPassRewardsView::Resources() const {
    return _ViewRefs && _ViewRefs->userResourcesObserver ? *_ViewRefs->userResourcesObserver
                                                         : UserResourcesObserver::Shared();
}

std::vector<SeasonPassRewardsView::Entry> SeasonPassRewardsView::SumRewards(
    const std::vector<SeasonPassRewards>& free, const std::vector<SeasonPassRewards>& gold) {
    std::vector<Entry> entries;
    for (const auto* list : {&free, &gold})
        for (const auto& reward : *list) {
            // Timing is part of the key because a count and a number of minutes cannot be added: 2
            // and 3 untimed hammers become one entry of 5, while a timed reward of the same type
            // gets its own entry.
            const auto same = std::ranges::find_if(
                entries, [&](const Entry& e) { return e.type == reward.rewardType && e.isTimed == reward.isTimed; });
            if (same != entries.end())
                same->value += reward.rewardValue;
            else
                entries.push_back({reward.rewardType, reward.isTimed, reward.rewardValue});
        }
    // Only the type is compared, so the sort must be stable to keep a type's timed and untimed
    // entries in the order first seen.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return int(a.type) < int(b.type); });
    return entries;
}

// Lives are written as time and coins as a count, whatever isTimed says. For the default kinds
// timing decides: 15 gives "15M" if timed and "x15" if not.
std::string SeasonPassRewardsView::FormatRewardValue(const Entry& entry) {
    switch (entry.type) {
        case RewardType::Coins: return fmt::format("x{}", entry.value);
        case RewardType::Lives: return fmt::format("{}M", entry.value);
        case RewardType::Chest:
        case RewardType::GoldenTicket: return fmt::format("{}", entry.value);
        default: return entry.isTimed ? fmt::format("{}M", entry.value) : fmt::format("x{}", entry.value);
    }
}

std::string SeasonPassRewardsView::IconFor(RewardType type) const {
    for (const auto& pair : rewardTypeIcons)
        if (pair.rewardType == type) return pair.icon;
    return {};
}

void SeasonPassRewardsView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // Start runs once per view object, so a later Show neither fetches the gifts again nor refills
    // slots that a claim has emptied.
    if (!_started) {
        _started = true;
        Start();
    }
}

void SeasonPassRewardsView::Start() {
    if (!_ViewRefs) return;
    SetGridEnabled(_ViewRefs->slotGrid, true);
    unclaimedFreeRewards = EventManager::DoFireGetRewardsLift().value_or(std::vector<SeasonPassRewards>{});
    unclaimedGoldRewards = EventManager::DoFireGetGoldRewardsLift().value_or(std::vector<SeasonPassRewards>{});
    _entries = SumRewards(unclaimedFreeRewards, unclaimedGoldRewards);
    _rewardSums.clear();
    // These totals ignore timing and are taken before the list is cut to the slots below, so coins
    // and lives are paid in full even if their entry gets no slot.
    for (const Entry& entry : _entries) _rewardSums[entry.type] += entry.value;
    _iconRewardTypes.clear();
    const size_t slots = std::min(_ViewRefs->rewardIcons.size(), _ViewRefs->rewardTexts.size());
    if (_entries.size() > slots) _entries.resize(slots);  // more kinds than slots: the rest cannot be shown
    for (size_t i = 0; i < slots; ++i) {
        auto& icon = _ViewRefs->rewardIcons[i];
        auto& text = _ViewRefs->rewardTexts[i];
        if (i < _entries.size()) {
            if (icon) {
                icon->SetIcon(IconFor(_entries[i].type));
                icon->node().SetActive(true);
            }
            if (text) text->SetText(FormatRewardValue(_entries[i]));
            // Pushed even when the slot has no icon, which keeps this list's index equal to the
            // slot's.
            _iconRewardTypes.push_back(_entries[i].type);
        } else {
            if (icon) icon->node().SetActive(false);
            if (text) text->SetText("");
        }
    }
}

void SeasonPassRewardsView::RegisterEvents() {
    if (_ViewRefs && _ViewRefs->closeBtn)
        _ViewRefs->closeBtn->onClick.AddListener(this, &SeasonPassRewardsView::ClaimGifts);
}

void SeasonPassRewardsView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->closeBtn) _ViewRefs->closeBtn->onClick.RemoveListeners(*this);
}

void SeasonPassRewardsView::ClaimGifts() {
    if (!_ViewRefs || _claimed) return;  // a second tap while the gifts fly pays nothing more
    _claimed = true;
    SetGridEnabled(_ViewRefs->slotGrid, false);
    if (_ViewRefs->closeBtn) _ViewRefs->closeBtn->node().SetActive(false);
    // Clears the slot of a kind that is paid as a total. A kind cut from the slots is not in the
    // list, so there is nothing to hide.
    auto hideFirst = [this](RewardType type) {
        const auto at = std::ranges::find(_iconRewardTypes, type);
        if (at == _iconRewardTypes.end()) return;
        const size_t i = size_t(at - _iconRewardTypes.begin());
        if (_ViewRefs->rewardIcons[i]) _ViewRefs->rewardIcons[i]->node().SetActive(false);
        if (_ViewRefs->rewardTexts[i]) _ViewRefs->rewardTexts[i]->SetText("");
    };

    if (const int coins = _rewardSums[RewardType::Coins]; coins > 0) {
        CurrencyAnimator::CoinAnimation(Vec3(0));
        CurrencyAnimator::TextAnimation(coins);
        EventManager::DoFireAssetEarn(GameEnum::AssetType::Coins, coins, "Season_Pass", "Cumulative_Gifts");
        CoinLedger::Grant(float(coins));
        hideFirst(RewardType::Coins);
    }
    if (const int lives = _rewardSums[RewardType::Lives]; lives > 0) {
        CurrencyAnimator::HeartAnimation(Vec3(0), 0);
        // The minutes are multiplied by 60 for the event, so 30 becomes 1800. The shop text gets
        // the plain 30, kLivesTextDelay later.
        PendingGrants::After(SeasonPassWrapper::kLivesDelay, [lives] {
            EventManager::DoFirePurchasedInfiniteLivesEvent(float(lives) * 60);
            PendingGrants::After(kLivesTextDelay, [lives] { EventManager::DoFireUpdateShopLivesText(lives); });
        });
        hideFirst(RewardType::Lives);
    }

    float delay = kFirstItemDelay;
    int items = 0;
    // The grants below keep this raw pointer, so the observer must outlive the last of them.
    UserResourcesObserver* resources = &Resources();
    for (size_t i = 0; i < _iconRewardTypes.size(); ++i) {
        const RewardType type = _iconRewardTypes[i];
        auto& icon = _ViewRefs->rewardIcons[i];
        // Coins and lives were paid above as totals; letting their slots through here would send
        // them into the per-slot payments as well.
        if (type == RewardType::Coins || type == RewardType::Lives || !icon || !icon->node().ActiveSelf()) continue;
        const Entry entry = _entries[i];
        Handle<Theme::IconImage> target = icon;
        // The icon may be gone by the time either callback runs, so each tests its own copy of the
        // handle.
        _tweens.push_back(Tween::DelayedCall(
            *this, delay,
            [this, target] {
                if (!target) return;
                Tween::LocalPosition(target->node(), kFlyTo, kItemFlySeconds).SetUpdate(true);
                Tween::Scale(target->node(), kFlyScale, kItemFlySeconds).SetUpdate(true);
                Tween::DelayedCall(
                    *this, kItemFlySeconds,
                    [target] {
                        if (target) target->node().SetActive(false);
                        EventManager::DoFirePopMainMenuButton();
                    },
                    true);
            },
            true));
        // The payment is due as the icon takes off, but it holds only the observer and a copy of
        // the entry, so it does not depend on the tween or the view.
        PendingGrants::After(delay, [resources, entry] { GrantSlot(*resources, entry); });
        delay += kItemStep;
        ++items;
    }
    // With three flying items the starts are at 2, 2.5 and 3 s, the last one lands at 3.5 s and
    // the popup closes at 3 + 0.5 * 3 = 4.5 s. That second between the last landing and the close
    // stays the same for more or fewer items.
    Tween::DelayedCall(
        *this, kCloseDelay + kItemStep * float(items),
        [] {
            EventManager::DoFireUpdateMainMenuEvent();
            EventManager::DoFireHideAllCurrencies();
            EventManager::DoFireHideViewEvent(Views::SeasonPassRewards);
        },
        true);
    // The gifts are owed from here on through the pending grants; the flag and the file are cleared only now.
    Constants::SetUnclaimedGiftsAvailable(false);
    SeasonPassGifts::Delete();
    EventManager::DoFireClaimUnclaimedGifts();
}
