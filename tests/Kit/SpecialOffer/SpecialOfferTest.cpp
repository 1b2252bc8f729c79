// The special offers take turns on the wall clock, each for its own time or until bought; the turn survives a
// restart, and a list without offers, an index from a longer list and offers without a time are handled.

#include <gtest/gtest.h>

#include "Features/EconomyFixture.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Market/MarketLayout.h"
#include "Kit/SpecialOffer/SpecialOffer.h"
#include "Kit/SpecialOffer/SpecialOfferViews.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Text.h"

using namespace Casual::Market;

namespace {

class SpecialOfferTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        EventManager::OnUpdateNewOffer += {this, "count", [this] { ++updates; }};
    }
    void TearDown() override {
        EventManager::OnUpdateNewOffer -= HandlerKey(this, "count");
        EconomyFixture::TearDown();
    }
    void Offers(std::vector<float> times) {
        config.SpecialOfferItemDatas.clear();
        for (size_t index = 0; index < times.size(); ++index) {
            SpecialOfferItemData offer;
            offer.Product.AndroidProductId = "offer" + std::to_string(index);
            offer.Coins = int(100 * (index + 1));
            offer.Time = times[index];
            config.SpecialOfferItemDatas.push_back(offer);
        }
    }
    SpecialOfferController& Start() {
        Node& node = SceneManager::CreateNode("Offers");
        auto& controller = node.Add<SpecialOfferController>();
        StepFrames(1);
        return controller;
    }
    static int Current() {
        IOffer* offer = EventManager::DoFireGetCurrentOfferModel().Model;
        const SpecialOfferItemData* data = offer ? offer->iOfferItemData()->OfferItemData() : nullptr;
        return data ? data->Coins / 100 - 1 : -1;
    }
    int updates = 0;
};

// A fresh player starts at the first offer; each runs out at the first check after its time and the next starts
// then, going round; a restart keeps the turn.
TEST_F(SpecialOfferTest, OffersTakeTurnsOnTheWallClock) {
    Offers({60, 60, 60});
    auto& controller = Start();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(updates, 1);
    RunFor(1.1);
    EXPECT_EQ(updates, 1);
    Time::ShiftWall(100);
    RunFor(1.1);
    EXPECT_EQ(Current(), 1);
    EXPECT_NEAR(controller.Timer()->RemainingTime(), 60, 1.5);  // started when it was found expired, not at 60 s
    std::vector<int> turn;
    for (int step = 0; step < 3; ++step) {
        Time::ShiftWall(61);
        RunFor(1.1);
        turn.push_back(Current());
    }
    EXPECT_EQ(turn, (std::vector<int>{2, 0, 1}));

    Destroy(controller.node());
    StepFrames(1);
    Start();
    EXPECT_EQ(Current(), 1);  // the same offer, on the same clock
}

TEST_F(SpecialOfferTest, ABoughtOfferMakesWayAtOnce) {
    Offers({3600, 3600});
    auto& controller = Start();
    Time::ShiftWall(1000);
    controller.OfferClaimed();
    EXPECT_EQ(Current(), 1);
    EXPECT_NEAR(controller.Timer()->RemainingTime(), 3600, 0.1);
}

// No offers, an index left by a longer list, and offers without a time: no offer, the first offer, and no offer.
TEST_F(SpecialOfferTest, FaultyListsShowNoOfferOrStartAgain) {
    struct Case {
        const char* name;
        std::vector<float> times;
        int storedIndex;
        int current;
    };
    const std::vector<Case> cases{
        {"empty", {}, -1, -1},
        {"stale index", {60, 60}, 5, 0},
        {"no time", {60, 0}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offers(c.times);
        SpecialOfferState::SetSpecialOfferIndex(c.storedIndex);
        auto& controller = Start();
        RunFor(2);
        EXPECT_EQ(Current(), c.current);
        Destroy(controller.node());
        StepFrames(1);
    }
}

TEST_F(SpecialOfferTest, TheConfigurationRefusesOffersWithoutATime) {
    const char* text = R"({"InitialLives": 5, "SpecialOfferItemDatas": [{"Time": 60}, {"Coins": 10}]})";
    DataDocument document = DataDocument::Parse(text, "GameConfigs.json");
    GameConfig read;
    ReadData(document.Root(), read);
    read.CheckLoaded(document.Root());
    ASSERT_EQ(document.Root().Faults().size(), 1u);
    EXPECT_NE(document.Root().Faults()[0].find("SpecialOfferItemDatas[1]"), std::string::npos)
        << document.Root().Faults()[0];
}

// Shown without a model, the popup shows the offer on sale; bought there, it pays the offer's kit coins once and
// the next offer takes its place on the popup.
TEST_F(SpecialOfferTest, ThePopupShowsAndSellsTheOfferOnSale) {
    Offers({3600, 3600});
    Start();
    Node& root = SceneManager::Instantiate([](Node& n) { BuildSpecialOfferLayout(n); });
    auto& view = *root.Get<SpecialOfferView>();
    view.Show({});
    StepFrames(1);
    ASSERT_NE(view.Listener(), nullptr);
    auto& refs = *root.Get<SpecialOfferViewRefs>();
    EXPECT_EQ(refs.InAppItem->ProductData.Coins, 100);
    const double before = CurrencyManager::GetCurrency(Currency::Coins);
    refs.InAppItem->Grant();
    StepFrames(1);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Coins), before + 100);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(refs.InAppItem->ProductData.Coins, 200);
}

TEST_F(SpecialOfferTest, TimeTexts) {
    EXPECT_EQ(Utility::ConvertToString(25 * 3600), "1d 1h");
    EXPECT_EQ(Utility::ConvertToString(90 * 60), "1h 30m");
    EXPECT_EQ(OfferTimeText(90061.7), "1.01:01:01");
    EXPECT_EQ(OfferTimeText(59.9), "00:00:59");
}

}  // namespace
