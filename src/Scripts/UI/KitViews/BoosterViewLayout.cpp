/*
 * Builds the buy-booster view in code and registers that builder with the catalogue. The builder
 * lays out the popup, stores its parts and lookup tables in a BoosterViewRefs on the root, and
 * adds the BoosterView that works through them. Texts left empty here wait for a booster to be
 * named.
 */
#include "Scripts/UI/KitViews/BoosterViewLayout.h"

#include <string>

#include "Kit/UIView/Views.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/KitViews/BoosterView.h"
#include "Scripts/UI/Widgets/WidgetParts.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Popup.h"

BoosterView& BuildBoosterLayout(Node& root) {
    root.SetName("Booster");
    auto popup = Theme::Popup(root, {});
    auto& refs = root.Add<BoosterViewRefs>();
    refs.container = popup.panel->Get<UIRect>();
    refs.title = popup.title;
    refs.closeButton = popup.CloseButton("closeButton");
    refs.icon = popup.body.Icon(kBoosterIcons[0], Size::Hero, "icon");
    refs.boosterDescription = popup.body.Text(TextStyle::Body, {}, "boosterDescription");
    refs.buyWithDiamondButton = popup.body.Button({}, ButtonStyle::Primary, "buyWithDiamondButton");
    // The price is written into the buy button's own label, which is why the button is built with
    // no text.
    refs.costText = Theme::LabelOf(*refs.buyWithDiamondButton);
    refs.getWithAdsButton = popup.body.Button("BuyBooster.GetWithAd", ButtonStyle::Advert, "getWithAdsButton");
    refs.getCoinsWithAdsButton =
        popup.body.Button("BuyBooster.CoinsWithAd", ButtonStyle::Advert, "getCoinsWithAdsButton");
    // The tables are read by BoosterType, so kBoosterIcons must follow the enum's order, with
    // values running from 0 without gaps. FreezeTime, for one, gets the keys
    // "BuyBooster.FreezeTime.Title" and "BuyBooster.FreezeTime.Description".
    for (size_t i = 0; i < kBoosterIcons.size(); ++i) {
        const std::string name(EnumName(GameEnum::BoosterType(i)));
        refs.boosterSprites.emplace_back(kBoosterIcons[i]);
        refs.leanTranslationTitle.push_back("BuyBooster." + name + ".Title");
        refs.leanTranslationNames.push_back("BuyBooster." + name + ".Description");
    }
    refs.userResourcesObserver = &UserResourcesObserver::Shared();
    refs.boosterDataObserver = &SharedAssets::BoosterData();
    return root.Add<BoosterView>();
}

void RegisterBoosterView() {
    Catalogue::Register(std::string(EnumName(Views::Booster)), [](Node& root) { BuildBoosterLayout(root); });
}
