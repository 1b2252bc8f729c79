/*
 * Builds the slots of the daily reward popup, sets their states from the saved ladder position,
 * and pays out a claim. Initialize makes one slot per configured reward and Show repaints them. A
 * claim event, heard between RegisterEvents and UnregisterEvents, reaches OnRewardClaimed, which
 * grants the reward and moves the position on. Constants holds that position; currentRewardIndex
 * is a copy taken at each showing and each claim. Slots and rewards are matched by index, so both
 * lists must keep the same order.
 */
#include "Features/DailyReward/DailyRewardView.h"

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/DailyReward/DailyRewardController.h"
#include "Features/DailyReward/DailyRewardData.h"
#include "Features/DailyReward/DailyRewardItem.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Market/BaseInAppItemView.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/PendingGrants.h"
#include "Scripts/Data/UserResourcesObserver.h"

using namespace Casual::Market;

namespace {
using GameEnum::AssetType;

/// The booster index and the reported asset of a booster reward.
struct BoosterOf {
    // Used both for the change in the resource record and for the quantity event after it, so the
    // two speak of the same booster.
    int index;
    AssetType asset;
};

// Empty for a reward that is not a booster, which lets Grant use the result as its test for this
// kind.
std::optional<BoosterOf> Booster(RewardType type) {
    switch (type) {
        case RewardType::Freeze: return BoosterOf{0, AssetType::TimeFreeze};
        case RewardType::Hammer: return BoosterOf{1, AssetType::Hammer};
        case RewardType::Magnet: return BoosterOf{2, AssetType::Magnet};
        default: return std::nullopt;
    }
}

// A Lives reward counts minutes of unlimited lives while its event takes seconds: an amount of 15
// is sent as 900.
constexpr float kSecondsPerMinute = 60;
constexpr int kTimeRewardCoins = 15;
}  // namespace

UserResourcesObserver& DailyRewardView::Resources() const {
    return _ViewRefs && _ViewRefs->userResourcesObserver ? *_ViewRefs->userResourcesObserver
                                                         : UserResourcesObserver::Shared();
}

void DailyRewardView::Initialize() {
    BaseUIViewController::Initialize();
    // Data already set on the controller wins over the loaded asset. The pointer is set before the
    // early return below because Show reads it without a check.
    dailyRewardData = DailyRewardController::data ? DailyRewardController::data
                                                  : &DataAssets::Get<DailyRewardData>(DailyRewardData::kResource);
    // With no slots made, the loop in Show does nothing and OnRewardClaimed returns early, since
    // no position is below a size of zero.
    if (!_ViewRefs || !_ViewRefs->dailyRewardPrefab || !_ViewRefs->container) return;
    for (size_t i = 0; i < dailyRewardData->dailyRewards.size(); ++i) {
        Node& slot = SceneManager::Instantiate(_ViewRefs->dailyRewardPrefab, _ViewRefs->container.Get(),
                                               "DailyRewardItem" + std::to_string(i));
        // Pushed whatever Get finds, so that a slot's index stays that of its reward; users of the
        // list check for null.
        _ViewRefs->dailyRewardItems.push_back(slot.Get<DailyRewardItem>());
    }
}

void DailyRewardView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    for (const auto& item : _ViewRefs->Items)
        if (item) item->OnItemShown();
    currentRewardIndex = Constants::CurrentDailyReward();
    const auto& rewards = dailyRewardData->dailyRewards;
    auto& slots = _ViewRefs->dailyRewardItems;
    for (size_t i = 0; i < slots.size() && i < rewards.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->Init(rewards[i]);
        // With position 2 of 5, slots 0 and 1 become Claimed and 2 to 4 Locked; slot 2 is then
        // turned to Claim below.
        slots[i]->SetState(int(i) < currentRewardIndex ? DailyRewardState::Claimed : DailyRewardState::Locked);
    }
    // A position equal to the number of slots means the ladder is finished, and no slot is
    // offered.
    if (currentRewardIndex >= 0 && currentRewardIndex < int(slots.size()) && slots[currentRewardIndex])
        slots[currentRewardIndex]->SetState(DailyRewardState::Claim);
}

void DailyRewardView::RegisterEvents() {
    if (_ViewRefs && _ViewRefs->btnClose) _close = _ViewRefs->btnClose->onClick.AddListener(*this, [this] { Close(); });
    EventManager::OnDailyRewardClaim += {this, &DailyRewardView::OnRewardClaimed};
}

void DailyRewardView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
    EventManager::OnDailyRewardClaim -= {this, &DailyRewardView::OnRewardClaimed};
}

void DailyRewardView::Close() { EventManager::DoFireHideViewEvent(Views::DailyReward); }

void DailyRewardView::OnRewardClaimed(DailyReward reward) {
    auto& slots = _ViewRefs->dailyRewardItems;
    // Taken from the saved position, as the event carries the reward but not its slot.
    const int position = Constants::CurrentDailyReward();
    // Every slot of today is claimed already: a late answer must not pay past the ladder's end.
    if (position < 0 || position >= int(slots.size())) return;
    Grant(reward);
    if (slots[position]) slots[position]->SetState(DailyRewardState::Claimed);
    currentRewardIndex = position + 1;
    Constants::SetCurrentDailyReward(currentRewardIndex);
    // Claiming the last of 7 moves the position from 6 to 7: there is no slot to unlock, and a
    // further claim stops at the check above.
    if (currentRewardIndex < int(slots.size()) && slots[currentRewardIndex])
        slots[currentRewardIndex]->SetState(DailyRewardState::Claim);
    EventManager::DoFireUpdateMainMenuEvent();
}

void DailyRewardView::Grant(const DailyReward& reward) {
    const int amount = reward.amount;
    if (reward.amountType == RewardType::Coins) {
        CurrencyAnimator::CoinAnimation(Vec3(0));
        CurrencyAnimator::TextAnimation(amount);
        CoinLedger::Grant(float(amount), kGrantDelay);
        EventManager::DoFireAssetEarn(AssetType::Coins, amount, kSource, kItem);
    } else if (auto booster = Booster(reward.amountType)) {
        CurrencyAnimator::GenericRewardAnimation(amount, reward.sp);
        // Boosters are added at once, without the delay that coins and lives have, and before the
        // event that announces the new quantity.
        Resources().ChangeBoosterQuantity(booster->index, amount);
        // Reported as one booster whatever the amount, as the reports have always counted them.
        EventManager::DoFireAssetEarn(booster->asset, 1, kSource, kItem);
        EventManager::DoFireUpdateBoosterQuantityEvent(booster->index);
    } else if (reward.amountType == RewardType::Lives) {
        CurrencyAnimator::HeartAnimation(Vec3(0), 0);
        // Captures the amount alone and not the view, so the grant does not depend on the popup
        // still being there.
        PendingGrants::After(kGrantDelay, [amount] {
            EventManager::DoFirePurchasedInfiniteLivesEvent(float(amount) * kSecondsPerMinute);
            EventManager::DoFireAssetEarn(AssetType::Lives, amount, kSource, kItem);
        });
    }
}

void DailyRewardView::TimeRewardClaim() {
    CurrencyAnimator::CoinAnimation(Vec3(0));
    CurrencyAnimator::TextAnimation(kTimeRewardCoins);
}
