/*
 * Keeps one process-wide list of callbacks and calls them directly from Report, in the order they
 * were added, before Report returns to whoever announced the impression.
 */
#include "Platform/Services/MediationRevenue.h"

#include <vector>

namespace {
std::vector<MediationRevenue::Listener>& Listeners() {
    static std::vector<MediationRevenue::Listener> listeners;
    return listeners;
}
}  // namespace

namespace MediationRevenue {

void Subscribe(Listener listener) { Listeners().push_back(std::move(listener)); }

void Report(const std::string& adUnitId, const MaxAdInfo& info) {
    for (const auto& listener : Listeners()) listener(adUnitId, info);
}

void Reset() { Listeners().clear(); }

}  // namespace MediationRevenue
