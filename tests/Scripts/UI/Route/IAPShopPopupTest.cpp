// The older shop: what a package grants, a purchase through the store's sheet, the way back to the popup that sent
// the player, and the fade while the earnings stand over it.

#include <string>
#include <vector>

#include "Platform/Services/Store.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/ScrollRect.h"
#include "RoutePopupFixture.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/UI/Route/Shop/IAPCoinItemUI.h"
#include "Scripts/UI/Route/Shop/IAPPackageGrant.h"
#include "Scripts/UI/Route/Shop/IAPPackageUI.h"
#include "Scripts/UI/Route/Shop/IAPShopLayout.h"
#include "Scripts/UI/Route/Shop/IAPShopPopup.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"

using namespace route_test;
using Route = GameEnum::ScreenRoute;

namespace {

class IAPShopPopupTest : public RoutePopupFixture {
protected:
    void TearDown() override {
        IAPPackageGrant::resourcesEarnedEvent -= HandlerKey(this, "earned");
        IAPShopPopup::switchRouteEvent -= HandlerKey(this, "back");
        RoutePopupFixture::TearDown();
    }

    void BuildShop() {
        Holder([this](Node& h) {
            shop = &BuildIAPShopPopup(h);
            earn = &BuildResourceEarnPopup(h);
        });
        Run(0.1);
    }
    static std::vector<int> SavedBoosters() {
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().BoosterQuantities();
    }
    float ShopAlpha() const { return shop->popupCanvasGroup->alpha; }

    IAPShopPopup* shop = nullptr;
    ResourceEarnPopup* earn = nullptr;
};

// A package adds its three boosters and perhaps removes the adverts at once, and reports everything with its coins
// to the earnings; the advert removal on its own only removes the adverts; an unknown package gives nothing.
TEST_F(IAPShopPopupTest, APackageGrantsItsBoostersAndReportsItsCoins) {
    struct Case {
        const char* id;
        std::vector<int> boostersAdded;
        bool removesAds, reported;
        int coins;
    };
    const Case cases[] = {
        {"tintgate.pack.medium", {3, 3, 3}, false, true, 3000},
        {"tintgate.pack.large", {6, 6, 6}, true, true, 8000},
        {"tintgate.pack.remove_ads", {0, 0, 0}, true, false, 0},
        {"tintgate.pack.unknown", {0, 0, 0}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UserData::SetIsRemoveAds(false);
        const std::vector<int> before = SavedBoosters();
        std::vector<std::string> reports;
        IAPPackageGrant::resourcesEarnedEvent +=
            {this, "earned", [&](int coins, const std::vector<int>& boosters, bool ads) {
                 reports.push_back(std::to_string(coins) + " " + std::to_string(boosters[0]) + (ads ? " no ads" : ""));
             }};
        const float coins = SavedCoins();
        IAPPackageGrant::Grant(c.id);
        const std::vector<int> after = SavedBoosters();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i] - before[i], c.boostersAdded[i]) << i;
        EXPECT_EQ(after[3], before[3]);
        EXPECT_EQ(UserData::IsRemoveAds(), c.removesAds);
        EXPECT_FLOAT_EQ(SavedCoins(), coins) << "the coins wait for the claim";
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(reports[0], std::to_string(c.coins) + " " + std::to_string(c.boostersAdded[0]) +
                                      (c.removesAds ? " no ads" : ""));
        }
        IAPPackageGrant::resourcesEarnedEvent -= HandlerKey(this, "earned");
    }
}

// A cancelled sheet gives nothing; a confirmed one shows the earnings over the shop, which fades out under them and
// back in once they are claimed.
TEST_F(IAPShopPopupTest, AConfirmedPurchaseShowsItsEarningsOverTheFadedShop) {
    BuildShop();
    CoinContainerUI::goToIAPShopEvent.Invoke();
    Run(kSettle);
    ASSERT_TRUE(shop->IsShown());
    // The first package, at the top of the list.
    std::vector<IAPPackageUI*> rows = shop->node().GetAllInChildren<IAPPackageUI>();
    ASSERT_FALSE(rows.empty());
    const int coins = rows[0]->_packageData.CoinQuantity();

    Press(rows[0]->buyButton);
    ASSERT_TRUE(Store::Shared().IsPurchasing());
    EXPECT_TRUE(shop->IsShown()) << "a press on a row keeps the shop";
    StoreStandIn::AnswerOpen(false);
    Run(kSettle);
    EXPECT_FALSE(earn->IsShown());

    Press(rows[0]->buyButton);
    StoreStandIn::AnswerOpen(true);
    Run(kSettle);
    ASSERT_TRUE(earn->IsShown());
    EXPECT_EQ(earn->CoinQuantity(), coins);
    EXPECT_FLOAT_EQ(ShopAlpha(), 0);
    EXPECT_TRUE(shop->IsShown());
    Press(earn->okButton);
    Run(kSettle);
    EXPECT_FLOAT_EQ(ShopAlpha(), 1);
    EXPECT_TRUE(shop->IsShown());
}

// Sent by the lives shop, the shop opens scrolled to its coins and, closed, asks for the lives shop again; opened
// plainly from the coin counter afterwards, it still remembers that route.
TEST_F(IAPShopPopupTest, TheShopSendsThePlayerBackToThePopupThatOpenedItScrolled) {
    BuildShop();
    std::vector<std::string> back;
    IAPShopPopup::switchRouteEvent +=
        {this, "back", [&](Route route) { back.push_back(std::string(EnumName(route))); }};
    LivesShopPopup::openIAPShopPopupEvent.Invoke(Route::LivesShop);
    EXPECT_FALSE(shop->scrollRect->vertical) << "no dragging while the list scrolls itself";
    Run(kSettle + shop->scrollToCoinPackDuration);
    const float expected =
        (shop->firstPackRT->node().LocalPosition().y - shop->firstCoinPackRT->node().LocalPosition().y) * 0.9f;
    EXPECT_GT(expected, 0);
    EXPECT_NEAR(shop->scrollContent->node().LocalPosition().y, expected, 1);
    EXPECT_TRUE(shop->scrollRect->vertical);
    Press(shop->closeButton);
    EXPECT_TRUE(back.empty());
    Run(kSettle);
    EXPECT_EQ(back, std::vector<std::string>{"LivesShop"});

    CoinContainerUI::goToIAPShopEvent.Invoke();
    Run(kSettle);
    Press(shop->closeButton);
    Run(kSettle);
    EXPECT_EQ(back, (std::vector<std::string>{"LivesShop", "LivesShop"}));
}

TEST_F(IAPShopPopupTest, RowsThatRemoveAdvertsAreNotOfferedOnceTheyAreRemoved) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        UserData::SetIsRemoveAds(removed);
        Node& holder = Holder([this](Node& h) { shop = &BuildIAPShopPopup(h); });
        CoinContainerUI::goToIAPShopEvent.Invoke();
        Run(kSettle);
        int offered = 0, removing = 0;
        for (IAPPackageUI* row : shop->node().GetAllInChildren<IAPPackageUI>(true)) {
            removing += row->isContainRemoveAd;
            offered += row->node().ActiveSelf();
        }
        EXPECT_EQ(removing, 2);
        EXPECT_EQ(offered, removed ? 2 : 4);
        Destroy(holder);
        Run(0.1);
    }
}

}  // namespace
