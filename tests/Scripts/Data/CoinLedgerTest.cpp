#include <gtest/gtest.h>

#include "Features/EconomyFixture.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

class CoinLedgerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SetCoins(1000);
    }
    static void SetCoins(float coins) {
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.userResources.coinQuantity = coins;
        resources.Save();
    }
    /// The coins in the save file, as a relaunched game reads them.
    static float SavedCoins() {
        UserResourcesObserver relaunched;
        relaunched.Load();
        return relaunched.userResources.coinQuantity;
    }
};

// Spends that overlap count each other: the second of two 700-coin spends is refused while the first is pending,
// a pending grant is not spendable before it lands, and the spends land on time.
TEST_F(CoinLedgerTest, OverlappingSpendsCannotOverdraw) {
    EXPECT_TRUE(CoinLedger::TrySpend(700));
    EXPECT_FLOAT_EQ(CoinLedger::SpendableCoins(), 300);
    EXPECT_FALSE(CoinLedger::CanAfford(301));
    CoinLedger::Grant(500);
    EXPECT_FALSE(CoinLedger::TrySpend(700));
    EXPECT_EQ(CoinLedger::PendingCount(), 2);

    RunFor(1.2);
    EXPECT_FLOAT_EQ(SavedCoins(), 1000);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(SavedCoins(), 1500);  // the grant, 1.25 s after
    EXPECT_TRUE(CoinLedger::TrySpend(700));
    RunFor(0.75);
    EXPECT_FLOAT_EQ(SavedCoins(), 800);  // the first spend, 2 s after
    RunFor(1.3);
    EXPECT_FLOAT_EQ(SavedCoins(), 100);
    EXPECT_EQ(CoinLedger::PendingCount(), 0);
    EXPECT_FLOAT_EQ(CoinLedger::PendingDebits(), 0);
}

// Going to the background or quitting makes every pending change at once, so a purchase is paid for and a reward
// kept, and a relaunch finds the right coins; a settled change is not made a second time.
TEST_F(CoinLedgerTest, PauseAndQuitSettleWhatIsPending) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        SetCoins(1000);
        CoinLedger::Spend(300);
        CoinLedger::Grant(40);
        RunFor(0.5);
        if (quit) {
            Engine::Quit();
        } else {
            Engine::SetPaused(true);
            Engine::SetPaused(false);
        }
        EXPECT_FLOAT_EQ(SavedCoins(), 740);
        EXPECT_EQ(CoinLedger::PendingCount(), 0);
        RunFor(3);
        EXPECT_FLOAT_EQ(SavedCoins(), 740);
    }
}

// A change settled early by hand is made once, and the others keep their times.
TEST_F(CoinLedgerTest, SettlingOneChangeEarly) {
    const auto spend = CoinLedger::Spend(100);
    CoinLedger::Grant(10, 0.5f);
    CoinLedger::Settle(spend);
    EXPECT_FLOAT_EQ(SavedCoins(), 900);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(SavedCoins(), 910);
}

}  // namespace
