#pragma once

#include <vector>

#include "Features/DailyReward/DailyReward.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

class Button;
class Node;
class Text;
namespace Theme {
class IconImage;
class ProgressBar;
}  // namespace Theme

/// One slot of the daily reward ladder: its reward's icon and amount, and what it shows for its state (a claim
/// button for the slot to claim now, a tick once claimed, a lock before). The claim asks for a rewarded advert and,
/// after it, hands the reward to the popup.
///
/// A slot pays once: a second tap right after the first asks for no second advert, and an advert that answers
/// after the slot has been claimed hands nothing over.
class DailyRewardItem : public Component {
public:
    static constexpr float kFillSeconds = 0.25f;
    /// Real seconds after a claim in which another tap asks for no advert: a double tap. An advert closed before its
    /// reward answers nothing, so the slot cannot wait for the answer.
    static constexpr double kTapGuardSeconds = 1;

    // Set by the layout.
    Handle<Theme::IconImage> imgIcon;
    Handle<Text> txtAmount;
    Handle<Node> current, claimed, locked;
    Handle<Node> progressUp;
    /// The bar's fill, which runs full once the slot is claimed.
    Handle<Theme::ProgressBar> progressUpFilled;

    DailyRewardState CurrentState = DailyRewardState::Locked;
    DailyReward dailyReward;
    /// Kept for the slot's refill animation, which has no body.
    bool isRefilling = false;

    /// Shows `reward`: its icon, and its amount ("x3" for a booster).
    void Init(const DailyReward& reward);
    void SetState(DailyRewardState state);
    /// Shows the parts of the state, and fills the bar towards it.
    void UpdateVisualState();
    /// The rewarded advert's placement for this slot, as "rv_daily_reward_Coins".
    std::string Placement() const;

    // Animations that have no body.
    void AnimateProgressDownFill() {}
    void AnimateProgressUpFill() {}
    void SetAsFirst() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Claim();
    void OnAdvert(bool success);

    Handle<Button> _btn;
    ListenerId _claim = 0;
    double _requestedAt = -1e9;
    TweenHandle _fill;
};
