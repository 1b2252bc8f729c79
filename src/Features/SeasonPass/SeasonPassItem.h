#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class Button;
class Image;
class Node;
class SeasonPassData;
class Text;
namespace Theme {
class IconImage;
}

/// One tier of the season pass screen: the free reward on the left, the tier's diamond on the track, the gold
/// reward on the right, each with its claim button or its claimed mark once reached.
class SeasonPassItem : public Component {
public:
    /// Seconds that a chest's contents stay on show after its icon is tapped.
    static constexpr float kChestDetailsSeconds = 5;
    /// The tiers whose rewards are chests, and so show their contents when tapped.
    static constexpr int kCommonChestTier = 9, kEpicChestTier = 19, kLegendaryChestTier = 29;

    Handle<Theme::IconImage> freeRewardIcon, goldRewardIcon;
    Handle<Text> freeRewardText, goldRewardText, tierText;
    Handle<Node> goldRewardLockedIcon;
    Handle<Button> freeRewardButton, goldRewardButton;
    Handle<Image> freeRewardClaimedIcon, goldRewardClaimedIcon;
    Handle<Image> upperBarFill, lowerBarFill;
    Handle<Theme::IconImage> connectingDiamond;
    std::string tierStartIcon = "play", tierDefaultIcon = "lock", tierClaimedIcon = "check";
    Handle<Image> isActiveBG;
    Handle<Node> chestDetailsPopup, chestDetailsPopupGold;
    Handle<Node> commonChest, epicChest, legendaryChest, goldCommonChest, goldEpicChest, goldLegendaryChest;
    bool animationPlayed = false;
    int tierNumber = -1;
    const SeasonPassData* seasonPassData = nullptr;

    /// Binds the row to `tier` and shows it as the season stands.
    void Init(int tier);
    void ResetUI();
    /// The diamond, the highlight, and the claim buttons or marks.
    void SetUI();
    /// Hands the highlight over from the tier just reached to the next, once after that tier was reached.
    void SetCurrentTier();
    void ShowChestDetails(bool gold);
    /// Hides (false) or shows again the claimed marks while a chest's contents are paid.
    void BlockClaimButtons(bool state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClaimFree();
    void ClaimGold();
    void HideChestDetails();
    std::vector<TweenHandle> _tweens;
    TweenHandle _chestHide;
};
