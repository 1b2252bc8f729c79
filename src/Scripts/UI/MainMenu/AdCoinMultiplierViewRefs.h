#pragma once

#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Node;
class Text;
class UIRect;

/// What the advert coin multiplier's layout fills in.
class AdCoinMultiplierViewRefs : public BaseUIViewRefs {
public:
    /// Shown while the reward waits, and once it can be claimed.
    Handle<Node> ViewForRemainingTimer;
    Handle<Node> ViewForClaimRewardWhenTimerDone;
    /// The multipliers on offer, and the width of each one's cell.
    std::vector<float> Multipliers;
    float MultiplierCellSize = 130;
    Handle<Node> MultilpliersPanel;
    Handle<UIRect> MultilplierArrow;
    Handle<Text> CoinsCountText;
    Handle<Text> MultiplierClaimButtonText;
    Handle<Text> RemainingTimeText;
    /// One label per multiplier.
    std::vector<Handle<Text>> CoinsMultilpiersText;
    Handle<Button> ClaimButton;
    Handle<Button> MultiplierClaimButton;
    Handle<Button> RemainingTimeBackButton;
};
