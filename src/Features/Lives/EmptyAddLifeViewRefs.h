#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Node;
class Text;
class UIRect;

/// The out-of-lives view's parts, filled in by its layout.
class EmptyAddLifeViewRefs : public BaseUIViewRefs {
public:
    /// Coins of the kit store that a refill costs.
    int requiredAmount = 900;
    Handle<Button> btnClose;
    Handle<Button> btnFillLivesWithCoins;
    Handle<Button> btnGetLifeAd;
    Handle<Button> btnWatchAd;
    Handle<Text> txtCurrentLives;
    Handle<Text> txtTimer;
    /// The main panel, raised to make room when the infinite-lives offer shows under it.
    Handle<UIRect> pnlMain;
    /// The offer of 15 minutes of infinite lives for an advert.
    Handle<Node> pnlAd;
};
