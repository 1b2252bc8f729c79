#include "Platform/Services/StandIns.h"

#include <memory>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Routine.h"

namespace {

struct NetworkStandIn {
    bool online = true;
    NAMED_FIELDS(NetworkStandIn, online)
};

struct DeviceStandIn {
    long freeMemoryKb = 4L * 1024 * 1024;
    NAMED_FIELDS(DeviceStandIn, freeMemoryKb)
};

std::unique_ptr<DataDocument>& Document() {
    static std::unique_ptr<DataDocument> document;
    return document;
}

const DataDocument& Loaded() {
    auto& document = Document();
    if (!document) {
        document = std::make_unique<DataDocument>(DataDocument::LoadAsset(StandIns::kFile));
        // Faults are logged only at loading, so repeated reads do not repeat them.
        for (const auto& fault : document->Faults()) Log::Error("{}", fault);
    }
    return *document;
}

}  // namespace

namespace StandIns {

DataCursor Section(std::string_view name) {
    const DataDocument& document = Loaded();
    // An empty cursor makes Read return false and leave its target alone, so callers go on with
    // their defaults.
    if (!document.IsValid()) return {};
    return document.Root().Member(name);
}

bool Online() {
    NetworkStandIn network;
    Read("network", network);
    return network.online;
}

long FreeMemoryKb() {
    DeviceStandIn device;
    Read("device", device);
    return device.freeMemoryKb;
}

void AnswerLater(const Tracked& owner, float seconds, std::function<void()> answer) {
    // Zero passes this test and is still scheduled, not run on the spot.
    if (seconds < 0) return;
    Routines::After(owner, seconds, std::move(answer), true);
}

void Reload() { Document().reset(); }

}  // namespace StandIns
