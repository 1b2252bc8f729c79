#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class ConfettiBurst;
class IntVariable;
class LevelBoosterObserver;
class LevelDataContainer;
class Text;
class UserResourcesObserver;

/// The level-complete view's parts, filled in by its layout. The shared assets stand in for any left unset.
class LevelCompleteViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> continueButton;
    /// The doubled reward for watching an advert.
    Handle<Button> rewardMulitplierButton;
    Handle<Button> returnHomeButton;
    /// "+ 40", and the doubled reward's label, "Get x2" with the coin and the doubled amount.
    Handle<Text> coinText;
    Handle<Text> rewardedCoinsText;
    /// The title on the ribbon; the layout translates it.
    Handle<Text> localizedLevelCompleted;
    /// The showers of confetti from the two sides of the screen.
    Handle<ConfettiBurst> fireworkFxLeft, fireworkFxRight;

    IntVariable* currentLevel = nullptr;
    UserResourcesObserver* userResourcesObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;
    LevelDataContainer* levelDataContainer = nullptr;
    /// Seconds of the buttons' scale-in, and of the count before it.
    float timeCollectCoin = 0.4f;
};
