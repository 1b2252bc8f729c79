/*
 * Runs one slot of the daily reward ladder, from its looks to a claim made by watching an advert.
 * SetState shows the node for the slot's state and moves the progress bar. A tap reaches Claim,
 * which requests the advert, and its result comes back to OnAdvert, which sends the reward out as
 * an event. The slot does not mark itself claimed; that takes another SetState call.
 */
#include "Features/DailyReward/DailyRewardItem.h"

#include "Kit/Events/MetaEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Theme/Icons.h"
#include "Theme/ProgressBar.h"

namespace {
bool IsBooster(RewardType type) {
    return type == RewardType::Freeze || type == RewardType::Hammer || type == RewardType::Magnet;
}

void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}
}  // namespace

void DailyRewardItem::OnCreate() {
    if (current)
        if (Button* button = current->GetInChildren<Button>(true)) _btn = button;
    if (_btn) _claim = _btn->onClick.AddListener(*this, [this] { Claim(); });
    UpdateVisualState();
}

void DailyRewardItem::OnDestroy() {
    if (_btn) _btn->onClick.RemoveListener(_claim);
    if (_fill.IsAlive()) _fill.Kill();
}

void DailyRewardItem::Init(const DailyReward& reward) {
    dailyReward = reward;
    // A time far in the past, so the first tap on the new reward passes the tap guard.
    _requestedAt = -1e9;
    if (imgIcon) imgIcon->SetIcon(reward.sp);
    // Boosters read as a count, such as "x3"; coins and minutes show the bare number.
    if (txtAmount) txtAmount->SetText((IsBooster(reward.amountType) ? "x" : "") + std::to_string(reward.amount));
}

void DailyRewardItem::SetState(DailyRewardState state) {
    CurrentState = state;
    UpdateVisualState();
}

void DailyRewardItem::UpdateVisualState() {
    SetActive(current, CurrentState == DailyRewardState::Claim);
    SetActive(claimed, CurrentState == DailyRewardState::Claimed);
    SetActive(locked, CurrentState == DailyRewardState::Locked);
    // Init stores the reward without redrawing, so hideBar takes effect at the next SetState; call
    // Init first.
    if (dailyReward.hideBar) {
        SetActive(progressUp, false);
        return;
    }
    SetActive(progressUp, true);
    Theme::ProgressBar* fill = progressUpFilled.Get();
    if (!fill) return;
    // A fill still running would go on writing its own value against the new one.
    if (_fill.IsAlive()) _fill.Kill();
    Handle<Theme::ProgressBar> target = fill;
    _fill = Tween::To(
                *this, [target] { return target ? target->Value() : 0.f; },
                [target](float amount) {
                    if (target) target->SetValue(amount);
                },
                CurrentState == DailyRewardState::Claimed ? 1.f : 0.f, kFillSeconds)
                .SetEase(Ease::Linear)
                .SetUpdate(true);
}

std::string DailyRewardItem::Placement() const {
    // Built from the reward's type alone, so slots with the same type share one placement.
    return "rv_daily_reward_" + std::string(EnumName(dailyReward.amountType));
}

void DailyRewardItem::Claim() {
    // The guard drops repeated taps for kTapGuardSeconds after a request, unless the advert's
    // result arrives sooner and lifts it.
    if (CurrentState != DailyRewardState::Claim || Time::RealNow() - _requestedAt < kTapGuardSeconds) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Set before the request, so that a result delivered at once can still reset it.
    _requestedAt = Time::RealNow();
    // The slot may be destroyed while the advert plays; the handle is then empty and the result is
    // dropped.
    ads->ShowRewardedAd(Placement(), [self = Handle<DailyRewardItem>(this)](bool success) {
        if (self) self->OnAdvert(success);
    });
}

void DailyRewardItem::OnAdvert(bool success) {
    // Lifted on failure too, so the player can try again straight away.
    _requestedAt = -1e9;
    // Only the slot to claim now hands its reward over, once: the popup marks it claimed as it grants.
    if (!success || CurrentState != DailyRewardState::Claim) return;
    EventManager::DoFireDailyRewardClaim(dailyReward);
}
