#include "Features/SeasonPass/PendingGrants.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/CoinLedger.h"

namespace {

struct Entry {
    uint64_t id;
    double due;  // real time
    std::function<void()> grant;
    RoutineId timer;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

/// Lives for the run and makes what is pending when the app leaves the foreground or closes.
class PendingGrantsKeeper : public Component {
protected:
    void OnPause(bool paused) override {
        if (paused) PendingGrants::SettleAll();
    }
    void OnQuit() override { PendingGrants::SettleAll(); }
};

Handle<PendingGrantsKeeper> keeper;

PendingGrantsKeeper& Keeper() {
    if (!keeper) {
        // Entries whose keeper went with the world (a reset between tests) can no longer fall due.
        Entries().clear();
        Node& node = SceneManager::CreateNode("PendingGrants");
        SceneManager::Survive(node);
        keeper = &node.Add<PendingGrantsKeeper>();
    }
    return *keeper;
}

void RunDue(uint64_t id) {
    auto& entries = Entries();
    const auto found = std::ranges::find_if(entries, [id](const Entry& e) { return e.id == id; });
    if (found == entries.end()) return;
    auto grant = std::move(found->grant);
    entries.erase(found);
    grant();
}

}  // namespace

void PendingGrants::After(float delay, std::function<void()> grant) {
    static uint64_t next = 0;
    const uint64_t id = ++next;
    PendingGrantsKeeper& owner = Keeper();
    Entries().push_back({id, Time::RealNow() + delay, std::move(grant), {}});
    Entries().back().timer = Routines::After(
        owner, delay, [id] { RunDue(id); }, true);
}

void PendingGrants::SettleAll() {
    // A grant may add grants of its own (a chest's content pays its lives later): keep going until none are left.
    while (!Entries().empty()) {
        auto pending = std::move(Entries());
        Entries().clear();
        std::ranges::stable_sort(pending, [](const Entry& a, const Entry& b) { return a.due < b.due; });
        for (Entry& entry : pending) {
            Routines::Stop(entry.timer);
            entry.grant();
        }
    }
    CoinLedger::SettleAll();
}

int PendingGrants::PendingCount() { return int(Entries().size()); }
