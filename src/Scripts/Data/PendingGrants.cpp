#include "Scripts/Data/PendingGrants.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/CoinLedger.h"

namespace {

struct Entry {
    PendingGrants::Id id;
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
        if (paused) SettleEverything();
    }
    void OnQuit() override { SettleEverything(); }

private:
    // A grant made now may hand its coins to the ledger, which may have settled already.
    static void SettleEverything() {
        PendingGrants::SettleAll();
        CoinLedger::SettleAll();
    }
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

/// Forgets the entry and then makes it, so a grant that settles others cannot make itself twice.
bool SettleEntry(PendingGrants::Id id, bool fromTimer) {
    auto& entries = Entries();
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries.end()) return false;
    Entry entry = std::move(*found);
    entries.erase(found);
    if (!fromTimer) Routines::Stop(entry.timer);
    if (entry.grant) entry.grant();
    return true;
}

PendingGrants::Id Add(std::function<void()> grant) {
    static PendingGrants::Id next = 0;
    Keeper();
    Entries().push_back({++next, std::move(grant), {}});
    return next;
}

}  // namespace

PendingGrants::Id PendingGrants::After(float delay, std::function<void()> grant) {
    const Id id = Add(std::move(grant));
    Entries().back().timer = Routines::After(
        Keeper(), delay, [id] { SettleEntry(id, true); }, true);
    return id;
}

PendingGrants::Id PendingGrants::Hold(std::function<void()> grant) { return Add(std::move(grant)); }

bool PendingGrants::Settle(Id id) { return SettleEntry(id, false); }

void PendingGrants::SettleAll() {
    // A grant may promise another (a chest's next content, a counter's refresh): those are made too.
    while (!Entries().empty()) {
        auto pending = std::move(Entries());
        Entries().clear();
        for (Entry& entry : pending) {
            Routines::Stop(entry.timer);
            if (entry.grant) entry.grant();
        }
    }
}

bool PendingGrants::IsPending(Id id) {
    return std::any_of(Entries().begin(), Entries().end(), [id](const Entry& e) { return e.id == id; });
}

int PendingGrants::Count() { return int(Entries().size()); }
