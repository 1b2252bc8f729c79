/*
 * Carries one test purchase from opening to answer. Purchase records the buyer, product and
 * callback and opens the sheet; the sheet's callback or AnswerOpen leads to Answer, which closes
 * the sheet and schedules the buyer's callback.
 */
#include "Platform/Services/Store.h"

#include "Platform/Core/Log.h"
#include "Platform/Services/StandIns.h"

namespace {

std::unique_ptr<Store>& Installed() {
    static std::unique_ptr<Store> store;
    return store;
}

TestStoreSheets*& Sheets() {
    static TestStoreSheets* sheets = nullptr;
    return sheets;
}

}  // namespace

Store& Store::Shared() {
    if (!Installed()) Installed() = std::make_unique<StoreStandIn>();
    return *Installed();
}

void Store::Install(std::unique_ptr<Store> store) { Installed() = std::move(store); }

StoreStandIn::~StoreStandIn() {
    // The sheet's callback holds a pointer to this object, so an open sheet is closed before the
    // object goes. The buyer gets no answer.
    if (_open)
        if (TestStoreSheets* sheets = Sheets()) sheets->Close();
    ExpireHandles();
}

bool StoreStandIn::Purchase(const Tracked& owner, const StoreProduct& product,
                            std::function<void(PurchaseOutcome)> answer) {
    if (_open) return false;
    _open = true;
    _product = product;
    _owner = &owner;
    _answer = std::move(answer);
    Log::Info("Test store: purchase of \"{}\" opened", product.id);
    // Opened last, when the purchase is fully recorded, so that a sheet may answer from within
    // Open.
    if (TestStoreSheets* sheets = Sheets()) sheets->Open(product, [this](bool confirmed) { Answer(confirmed); });
    return true;
}

bool StoreStandIn::Answer(bool confirmed) {
    if (!_open) return false;
    // Cleared first, so a second answer to the same purchase returns false and cannot reach the
    // buyer twice.
    _open = false;
    if (TestStoreSheets* sheets = Sheets()) sheets->Close();
    Log::Info("Test store: purchase of \"{}\" {}", _product.id, confirmed ? "confirmed" : "cancelled");
    auto answer = std::move(_answer);
    _answer = nullptr;
    const Tracked* owner = _owner.Get();
    if (!owner || !answer) return true;
    const PurchaseOutcome outcome = confirmed ? PurchaseOutcome::Purchased : PurchaseOutcome::Cancelled;
    StandIns::AnswerLater(*owner, 0, [answer = std::move(answer), outcome] { answer(outcome); });
    return true;
}

bool StoreStandIn::AnswerOpen(bool confirmed) {
    auto* standIn = dynamic_cast<StoreStandIn*>(&Shared());
    return standIn && standIn->Answer(confirmed);
}

void StoreStandIn::SetSheets(TestStoreSheets* sheets) { Sheets() = sheets; }
