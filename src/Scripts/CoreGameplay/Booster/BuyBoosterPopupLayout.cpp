/*
 * Builds the older booster offer in one pass: the route popup and its widgets come first, then the
 * per-booster tables, then the pointers to the shared records. The popup is ready to answer
 * requests only once all three steps are done, and the caller gets it back by reference.
 */
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopupLayout.h"

#include <string>

#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopup.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/RoutePopupLayout.h"
#include "Scripts/UI/Widgets/WidgetParts.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"

BuyBoosterPopup& BuildBuyBoosterPopup(Node& holder) {
    auto& popup = MakeRoutePopup<BuyBoosterPopup>(holder, "BuyBoosterPopup", GameEnum::ScreenRoute::Booster);
    // The title is the offered booster's, set as each request fills the popup.
    auto layout = LayOutRoutePopup(popup, {});
    popup.title = layout.title;
    popup.icon = layout.body.Icon(kBoosterIcons[0], Size::Hero, "icon");
    popup.boosterDescription = layout.body.Text(TextStyle::Body, {}, "boosterDescription");
    popup.costText = layout.body.Pill("coin", "costText")->text;
    popup.buyWithDiamondButton =
        layout.body.Button("BuyBoosterPopup.Buy", ButtonStyle::Primary, "buyWithDiamondButton");
    popup.getWithAdsButton = layout.body.Button("BuyBooster.GetWithAd", ButtonStyle::Advert, "getWithAdsButton");
    // The index doubles as the BoosterType value, so kBoosterIcons must follow the enum's order.
    // Each pass appends once to all three lists, which keeps picture, title key and description
    // key of a booster at the same index.
    for (size_t i = 0; i < kBoosterIcons.size(); ++i) {
        const std::string name(EnumName(GameEnum::BoosterType(i)));
        popup.boosterSprites.emplace_back(kBoosterIcons[i]);
        popup.leanTranslationTitle.push_back("BuyBooster." + name + ".Title");
        popup.leanTranslationNames.push_back("BuyBooster." + name + ".Description");
    }
    popup.userResourcesObserver = &UserResourcesObserver::Shared();
    popup.boosterDataObserver = &SharedAssets::BoosterData();
    return popup;
}
