// Pictures of the market, the piggy bank, the special offer, the shop's offers and the test store's sheet, drawn
// headless; written into TINTGATE_SHOWCASE_DIR when it is set. Every view must lay out and draw without a fault.

#include <functional>
#include <string>
#include <vector>

#include "Features/Revive/ReviveLayout.h"
#include "Features/Revive/ReviveView.h"
#include "Features/Shop/ShopLayout.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Market/MarketLayout.h"
#include "Kit/Market/TestStoreScreen.h"
#include "Kit/SpecialOffer/SpecialOffer.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Core/Log.h"
#include "Platform/UI/ScrollRect.h"
#include "Scripts/UI/MenuUIFixture.h"

using namespace Casual::Market;

using namespace menu_test;

namespace {

class MarketShowcaseTest : public MenuUIFixture {};

TEST_F(MarketShowcaseTest, EveryViewDraws) {
    Configs::GameConfigs = &DataAssets::Get<GameConfig>("Configs/GameConfigs");
    SceneManager::CreateNode("Offers").Add<SpecialOfferController>();
    Run(0.1);
    struct Picture {
        const char* file;
        std::function<void(Node&)> build;
    };
    const std::vector<Picture> pictures{
        {"market.png", [](Node& n) { BuildMarketLayout(n); }},
        {"bank.png", [](Node& n) { BuildBankLayout(n); }},
        {"special-offer.png", [](Node& n) { BuildSpecialOfferLayout(n); }},
        {"shop.png", [](Node& n) { BuildShopLayout(n); }},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.file);
        Node& root = SceneManager::Instantiate(picture.build, &canvas->node(), "View");
        root.SetActive(false);
        root.Get<BaseUIViewController<>>()->Show({});
        Run(4);
        EXPECT_EQ(Log::FailedHandlers(), 0);
        Shot(picture.file);
        Destroy(root);
        Run(0.05);
    }
    // The revive view's carousel, turned to the revive bundle.
    Node& revive = SceneManager::Instantiate([](Node& n) { BuildReviveLayout(n); }, &canvas->node(), "View");
    revive.SetActive(false);
    revive.Get<ReviveView>()->Show(FailState::TimeEnded);
    Run(1);
    // The bundle is the second page, however many pages the carousel holds.
    const int pages = revive.Get<ReviveView>()->totalItems;
    revive.Get<ReviveViewRefs>()->scrollOffers->SetHorizontalNormalizedPosition(pages > 1 ? 1.f / float(pages - 1)
                                                                                          : 0.f);
    Run(0.1);
    Shot("revive-bundle.png");
    EXPECT_EQ(Log::FailedHandlers(), 0);
    Destroy(revive);
    Run(0.05);

    TestStoreScreen::Shared().Open({"tintgate.shop.coins_small", "Pouch of coins", {}}, [](bool) {});
    Run(0.6);
    Shot("test-store.png");
    EXPECT_EQ(Log::FailedHandlers(), 0);
}

}  // namespace
