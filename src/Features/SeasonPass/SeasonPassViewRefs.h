#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Image;
class Node;
class SeasonPassData;
class SeasonPassItem;
class Text;
class UIRect;
class UserResourcesObserver;
namespace Theme {
class IconImage;
}

/// The season pass screen's parts, filled in by its layout.
class SeasonPassViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> infoBtn, closeBtn, closeInfoPanelBtn, closeGoldPassPanelBtn, completeTierBtn, activateGoldPassBtn,
        activateGoldPassBtnTwo, buyGoldPassBtn;
    Handle<Text> timerTxt, activatePanelTimerTxt, keysCollectedText, seasonPassTiersTxt;
    Handle<Image> progressBarFill;
    Handle<Node> infoPanel, goldPassPanel, chestRewardScreen;
    /// Makes one tier row under the container.
    std::function<SeasonPassItem&(Node& container, int tier)> seasonPassItemPrefab;
    const SeasonPassData* seasonPassData = nullptr;
    Handle<UIRect> container;
    std::vector<Handle<SeasonPassItem>> seasonPassItems;
};

/// The season-change popup's parts.
class SeasonPassResetViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> closeBtn, claimBtn;
    Handle<Text> descText, titleSubText, btnText;
};

/// The gifts popup's parts: the gift slots, icon and text in the same order.
class SeasonPassRewardsViewRefs : public BaseUIViewRefs {
public:
    std::vector<Handle<Theme::IconImage>> rewardIcons;
    std::vector<Handle<Text>> rewardTexts;
    UserResourcesObserver* userResourcesObserver = nullptr;
    Handle<Button> closeBtn;
    /// The slots' grid, which lines them up until their icons fly off.
    Handle<Node> slotGrid;
};
