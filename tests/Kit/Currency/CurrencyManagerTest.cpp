#include <gtest/gtest.h>

#include <vector>

#include "Features/EconomyFixture.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

using CurrencyManagerTest = EconomyFixture;

// A fresh install holds no kit coins and stores nothing until the first change; its lives start at the full count
// of the moment the holder is made (8 with the gold pass), which a later change of that count does not move.
TEST_F(CurrencyManagerTest, FreshAmounts) {
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 0);
    EXPECT_FALSE(DatabaseManager::HasKey("Coins"));
    config.InitialLives = 8;
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Lives), 8);
    config.InitialLives = 5;
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Lives), 8);
}

// Changes save at once; the update event comes only when asked, after the save; nothing floors the amount; and
// the kit store and the player's resources never move each other.
TEST_F(CurrencyManagerTest, ChangesSaveAndTellWhenAsked) {
    std::vector<double> heard;
    EventManager::OnUpdateCurrency += {"test", [&](Currency c) {
                                           if (c == Currency::Coins)
                                               heard.push_back(DatabaseManager::GetDouble("Coins", -1));
                                       }};
    UserResourcesObserver::Shared().Load();
    const float gameCoins = UserResourcesObserver::Shared().userResources.coinQuantity;

    CurrencyManager::AddCurrency(Currency::Coins, 100, false);
    EXPECT_EQ(DatabaseManager::GetDouble("Coins", -1), 100);
    EXPECT_TRUE(heard.empty());
    CurrencyManager::AddCurrency(Currency::Coins, 20, true);
    EXPECT_EQ(heard, std::vector<double>{120});
    CurrencyManager::DeductCurrency(Currency::Coins, 150, false);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), -30);
    EXPECT_FALSE(CurrencyManager::HasSufficientCurrency(Currency::Coins, 0));
    EXPECT_TRUE(CurrencyManager::HasSufficientCurrency(Currency::Coins, -30));

    UserResourcesObserver::Shared().Load();
    EXPECT_EQ(UserResourcesObserver::Shared().userResources.coinQuantity, gameCoins);
    EventManager::OnUpdateCurrency -= HandlerKey("test");
}

}  // namespace
