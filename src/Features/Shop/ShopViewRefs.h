#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Node;
class Text;
class UserResourcesObserver;

/// The shop view's parts, filled in by its layout.
class ShopViewRefs : public BaseUIViewRefs {
public:
    /// The coins record; the shared one unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
    Handle<Text> coinsText, livesText, livesReplenishTimeText;
    /// Closes the shop when it is opened on its own; hidden inside the game menu, whose tabs lead away.
    Handle<Button> BackBtn;
    /// The remove-ads offers, gone once adverts are removed; the gold-pass offer and its heading.
    Handle<Node> removeAdsOffersContainer, goldenPassContainer, goldenPassHeading;
    /// Where the market's items are listed.
    Handle<Node> marketItemsContainer;
};
