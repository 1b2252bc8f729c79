#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Text;
class UserResourcesObserver;

/// The lives view's parts, filled in by its layout.
class LivesViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> closeBtn;
    Handle<Button> refillByAdsButton;
    Handle<Button> refillByCoinButton;
    /// The lives the player has, over the heart.
    Handle<Text> currentLivesText;
    /// The coin refill's label, with its price.
    Handle<Text> buyWithCoinsText;
    /// The time to the next free life.
    Handle<Text> txtNextLiveTime;
    /// The game's resource record; the shared holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
};
