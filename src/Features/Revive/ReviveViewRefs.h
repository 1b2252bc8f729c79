#pragma once

#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class Node;
class ScrollRect;
class Text;
class UserResourcesObserver;

/// The revive view's parts, filled in by its layout.
class ReviveViewRefs : public BaseUIViewRefs {
public:
    // The revive panel: close it, continue for coins or an advert, or get coins for an advert.
    Handle<Button> closeButton, reviveByDiamondButton, reviveByAdsButton, getCoinsWithAdsButton;
    // The fail panel: continue for coins, or replay past the heart and then the streak warning.
    Handle<Button> btnFailContinue, btnCloseLiveInfo, btnCloseStreak;
    /// The ribbon's title, which names the cause and then the failed level.
    Handle<Text> txtTitle;
    /// The price on the two continue-for-coins buttons.
    Handle<Text> costText, txtContinue;
    /// The carousel of offers under the revive buttons.
    Handle<ScrollRect> scrollOffers;
    Handle<Node> keepUpOffer, goldenTicketOffer;
    /// The shop's revive bundle, in the carousel's middle place.
    Handle<Node> bundleOffer;
    /// The two panels, one shown at a time.
    Handle<Node> containerRevive, containerFail;
    /// The warnings of the fail panel: losing a heart, and losing the win streak.
    Handle<Node> giveUpHeartInfo, giveUpStreakInfo;
    /// Pictures and lines that belong to one cause of the loss.
    std::vector<Handle<Node>> timeEndedObjects, bombExplodedObjects, gateClosedObjects;
    /// The store the price is read from; the game's one holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
    /// What a revive after the time ran out gives along.
    GameEnum::BoosterType currentBoosterOnRevive = GameEnum::BoosterType::FreezeTime;
};
