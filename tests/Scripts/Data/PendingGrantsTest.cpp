#include <gtest/gtest.h>

#include "Features/EconomyFixture.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/PendingGrants.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

using PendingGrantsTest = EconomyFixture;

float SavedCoins() {
    UserResourcesObserver relaunched;
    relaunched.Load();
    return relaunched.userResources.coinQuantity;
}

// A grant is made once, whichever comes first: its time, an early settle, or the app leaving the foreground or
// closing; held grants wait for one of the last two.
TEST_F(PendingGrantsTest, EachGrantIsMadeOnceWhateverEndsIt) {
    enum class End { Time, Settle, Pause, Quit };
    for (End end : {End::Time, End::Settle, End::Pause, End::Quit}) {
        SCOPED_TRACE(int(end));
        int timed = 0, held = 0;
        const auto id = PendingGrants::After(1.25f, [&] { ++timed; });
        const auto hold = PendingGrants::Hold([&] { ++held; });
        RunFor(0.5);
        EXPECT_EQ(timed, 0);
        switch (end) {
            case End::Time: RunFor(1); break;
            case End::Settle:
                EXPECT_TRUE(PendingGrants::Settle(id));
                EXPECT_TRUE(PendingGrants::Settle(hold));
                break;
            case End::Pause:
                Engine::SetPaused(true);
                Engine::SetPaused(false);
                break;
            case End::Quit: Engine::Quit(); break;
        }
        EXPECT_EQ(timed, 1);
        EXPECT_EQ(held, end == End::Time ? 0 : 1);
        EXPECT_FALSE(PendingGrants::Settle(id));
        PendingGrants::SettleAll();
        RunFor(2);
        EXPECT_EQ(timed, 1);
        EXPECT_EQ(held, 1);
        EXPECT_EQ(PendingGrants::Count(), 0);
    }
}

// A grant made as the app goes hands its coins to the ledger, which pays them before the app is gone.
TEST_F(PendingGrantsTest, CoinsOfAGrantMadeOnQuitArePaid) {
    UserResourcesObserver::Shared().Load();
    const float before = UserResourcesObserver::Shared().userResources.coinQuantity;
    PendingGrants::Hold([] { CoinLedger::Grant(25); });
    Engine::Quit();
    EXPECT_FLOAT_EQ(SavedCoins(), before + 25);
    EXPECT_EQ(CoinLedger::PendingCount(), 0);
}

}  // namespace
