#pragma once

#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Scene.h"

class Button;
class Image;
class Node;
class Text;
class UIMaterial;

/// The daily quest popup's parts, filled in by its layout.
class DailyQuestViewRefs : public BaseUIViewRefs {
public:
    /// Makes one goal row under the container.
    Template dailyQuestItemPrefab;
    Handle<Node> container;
    /// The reward's pictures, greyed while the reward cannot be claimed.
    std::vector<Handle<Image>> imgsGreyScale;
    /// What greys them.
    const UIMaterial* matGreyScale = nullptr;
    Handle<Button> btnClaim, btnClose;
    /// What shows before the reward is claimed, and after.
    Handle<Node> normal, claimed;
    /// The reward, which rises and fades as it is claimed.
    Handle<Node> rewardObj;
    Handle<Text> txtTimer, txtRewardAmount;
};
