#pragma once

#include <string>
#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"

class BoosterDataObserver;
class Button;
class Image;
class Text;
class UIRect;
class UserResourcesObserver;

/// The buy-booster view's parts and tables, filled in by its layout.
class BoosterViewRefs : public BaseUIViewRefs {
public:
    /// The panel; its width sizes the picture.
    Handle<UIRect> container;
    Handle<Button> closeButton;
    /// Buys one for coins.
    Handle<Button> buyWithDiamondButton;
    /// One booster for a rewarded advert.
    Handle<Button> getWithAdsButton;
    /// Coins for a rewarded advert.
    Handle<Button> getCoinsWithAdsButton;
    /// The booster's picture.
    Handle<Image> icon;
    /// The buy button's text: the word, the price and the coin.
    Handle<Text> costText;
    Handle<Text> title;
    Handle<Text> boosterDescription;
    /// By BoosterType: each booster's icon, and the translation keys of its name and of what it does.
    std::vector<std::string> boosterSprites;
    std::vector<std::string> leanTranslationTitle;
    std::vector<std::string> leanTranslationNames;
    UserResourcesObserver* userResourcesObserver = nullptr;
    BoosterDataObserver* boosterDataObserver = nullptr;
    /// The booster on offer.
    GameEnum::BoosterType _boosterType = GameEnum::BoosterType::FreezeTime;
    /// A hammer or magnet bought on credit, paid when it is applied. This view always pays at once, so it stays
    /// false here.
    bool _isBoughtBreakObjectBoosterByCoin = false;
};
