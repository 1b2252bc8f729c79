// The older booster offer through its buy button, as the booster bar and the level raise its requests: a hammer or
// magnet bought for coins is counted at once and paid at its strike, any other booster is paid at once, too few
// coins send the player to the shop; every purchase is announced as used once the popup has gone.

#include <fmt/core.h>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Route/RouteLevelFixture.h"

using namespace route_level_test;
using GameEnum::BoosterType;
using GameEnum::ScreenRoute;

namespace {

class BuyBoosterPopupTest : public RouteLevelTest {
protected:
    static int Price(BoosterType type) { return SharedAssets::BoosterData().BoosterCosts()[size_t(type)]; }
    static int Count(BoosterType type) {
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().BoosterQuantities()[size_t(type)];
    }
    /// The player's coins and none of `type`, then the popup opened and named as the bar's "+" does it.
    BuyBoosterPopup& Offer(BoosterType type, float coins) {
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.userResources.coinQuantity = coins;
        auto counts = resources.userResources.BoosterQuantities();
        counts[size_t(type)] = 0;
        resources.userResources.SetBoosterQuantities(counts);
        resources.Save();
        EventManager::DoFireShowViewEvent({Views::Booster});
        EventManager::DoFireShowBuyBoosterPopupEvent(type);
        Run(kSettle);
        return Popup<BuyBoosterPopup>();
    }
};

TEST_F(BuyBoosterPopupTest, AHammerOrMagnetIsPaidAtItsStrikeAnyOtherAtOnce) {
    struct Case {
        BoosterType type;
        bool onCredit;
    };
    std::vector<std::string> heard;
    BuyBoosterPopup::useBoosterEvent +=
        {&listener, "use", [&heard](BoosterType t) { heard.push_back(fmt::format("use {}", int(t))); }};
    EventManager::OnAssetSpend +=
        {&listener, "spend", [&heard](GameEnum::AssetType, int amount, std::string, std::string item) {
             heard.push_back(fmt::format("spend {} {}", amount, item));
         }};
    for (const Case& c : {Case{BoosterType::Hammer, true}, Case{BoosterType::Magnet, true},
                          Case{BoosterType::FreezeTime, false}, Case{BoosterType::Rocket, false}}) {
        const std::string name(EnumName(c.type));
        SCOPED_TRACE(name);
        heard.clear();
        const int price = Price(c.type);
        BuyBoosterPopup& popup = Offer(c.type, 400);
        EXPECT_EQ(popup.costText->GetText(), std::to_string(price));
        Tap(popup.buyWithDiamondButton);
        EXPECT_EQ(Count(c.type), 1);
        EXPECT_EQ(Coins(), c.onCredit ? 400 : 400 - price);
        EXPECT_TRUE(heard.empty() == c.onCredit) << "only a booster paid at once is reported as spent now";
        Run(kSettle);
        EXPECT_FALSE(popup.IsShown());
        EXPECT_EQ(heard.back(), fmt::format("use {}", int(c.type))) << "used once the popup has gone";
        // The strike: a hammer's confirm or a magnet's pull, whichever comes; only a booster bought on credit pays.
        BlockSelectionInput::breakObjectEvent.Invoke();
        BlockSelectionInput::breakObjectEvent.Invoke();
        EXPECT_EQ(Coins(), 400 - price) << "paid once";
        EXPECT_FALSE(popup.IsBoughtOnCredit());
    }
}

// Too few coins close the offer and open the older shop, which is to return to the booster; nothing is counted or
// charged.
TEST_F(BuyBoosterPopupTest, TooFewCoinsOpenTheShopAndChargeNothing) {
    std::vector<ScreenRoute> shop;
    BuyBoosterPopup::openIAPShopPopupEvent += {&listener, "shop", [&shop](ScreenRoute r) { shop.push_back(r); }};
    const int price = Price(BoosterType::Rocket);
    BuyBoosterPopup& popup = Offer(BoosterType::Rocket, float(price - 1));
    Tap(popup.buyWithDiamondButton);
    EXPECT_EQ(shop, std::vector<ScreenRoute>{ScreenRoute::Booster});
    EXPECT_EQ(Count(BoosterType::Rocket), 0);
    EXPECT_EQ(Coins(), float(price - 1));
    Run(kSettle);
    EXPECT_FALSE(popup.IsShown());
}

}  // namespace
