/*
 * Keeps signed coin changes in one list until a timer, an early settle, or the app pausing or
 * quitting makes them on the shared resources record. Scheduling adds an entry and starts its
 * timer on a keeper component, which is created on first use. An entry leaves the list before its
 * change is made, so no second route can make it again.
 */
#include "Scripts/Data/CoinLedger.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

struct Entry {
    CoinLedger::EntryId id;
    float coins;  // signed: spends are negative
    double due;   // real time
    RoutineId timer;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

/// Lives for the run and makes what is pending when the app leaves the foreground or closes.
class CoinLedgerKeeper : public Component {
protected:
    void OnPause(bool paused) override {
        if (paused) CoinLedger::SettleAll();
    }
    void OnQuit() override { CoinLedger::SettleAll(); }
};

Handle<CoinLedgerKeeper> keeper;

CoinLedgerKeeper& Keeper() {
    if (!keeper) {
        // Entries whose keeper went with the world (a reset between tests) can no longer fall due.
        Entries().clear();
        Node& node = SceneManager::CreateNode("CoinLedger");
        SceneManager::Survive(node);
        keeper = &node.Add<CoinLedgerKeeper>();
    }
    return *keeper;
}

void Apply(const Entry& entry) { UserResourcesObserver::Shared().ChangeCoin(entry.coins); }

/// Makes the entry's change and forgets it; its timer is stopped unless it is the one calling.
void SettleEntry(CoinLedger::EntryId id, bool fromTimer) {
    auto& entries = Entries();
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries.end()) return;
    // Copied first, because erasing destroys the listed entry and its timer and coins are still
    // needed below.
    const Entry entry = *found;
    entries.erase(found);
    if (!fromTimer) Routines::Stop(entry.timer);
    Apply(entry);
}

CoinLedger::EntryId Schedule(float coins, float delay) {
    static CoinLedger::EntryId next = 0;
    const CoinLedger::EntryId id = ++next;
    // The keeper must be fetched before the entry is added, since creating it empties the list.
    CoinLedgerKeeper& owner = Keeper();
    Entries().push_back({id, coins, Time::RealNow() + delay, {}});
    // The callback carries the id, not a reference, because the vector moves its entries as it
    // grows and shrinks.
    Entries().back().timer = Routines::After(
        owner, delay, [id] { SettleEntry(id, true); }, true);
    return id;
}

float Sum(bool debits) {
    float sum = 0;
    // Entries of -100, +50 and -30 give 130 for debits and 50 for credits.
    for (const Entry& e : Entries())
        if ((e.coins < 0) == debits) sum += e.coins;
    return debits ? -sum : sum;
}

}  // namespace

CoinLedger::EntryId CoinLedger::Grant(float coins, float delay) { return Schedule(coins, delay); }

CoinLedger::EntryId CoinLedger::Spend(float coins, float delay) { return Schedule(-coins, delay); }

bool CoinLedger::TrySpend(float coins, float delay) {
    // With a balance of 100 and 80 pending, 20 is spendable, so a spend of 30 is refused.
    if (!CanAfford(coins)) return false;
    Spend(coins, delay);
    return true;
}

bool CoinLedger::CanAfford(float coins) { return coins <= SpendableCoins(); }

float CoinLedger::SpendableCoins() {
    UserResourcesObserver& resources = UserResourcesObserver::Shared();
    resources.Load();
    return resources.userResources.coinQuantity - PendingDebits();
}

float CoinLedger::PendingDebits() { return Sum(true); }

float CoinLedger::PendingCredits() { return Sum(false); }

int CoinLedger::PendingCount() { return int(Entries().size()); }

void CoinLedger::Settle(EntryId id) { SettleEntry(id, false); }

void CoinLedger::SettleAll() {
    // The list is taken over and emptied before any change is made, so the loop never walks a list
    // that is being altered.
    auto pending = std::move(Entries());
    Entries().clear();
    // The stable sort keeps entries with equal due times in the order they were scheduled.
    std::stable_sort(pending.begin(), pending.end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
    for (const Entry& entry : pending) {
        Routines::Stop(entry.timer);
        Apply(entry);
    }
}
