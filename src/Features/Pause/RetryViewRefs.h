#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Node;
class Text;

/// The retry view's parts, filled in by its layout.
class RetryViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> replayLevelButton, btnClose;
    /// What a retry costs: a heart, or nothing while lives are infinite.
    Handle<Text> txtDescription;
    Handle<Node> minusOneLive, infinityLives;
    /// The two warnings: losing a heart, then losing the win streak.
    Handle<Node> giveUpHeartInfo, giveUpStreakInfo;
};
