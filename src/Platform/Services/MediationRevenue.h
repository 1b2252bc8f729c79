#pragma once

// The mediation network's revenue callbacks: one report per paid impression of an interstitial, a rewarded
// advert, a banner or a rectangle. The advert stand-in reports here; the revenue reporter listens.

#include <functional>
#include <string>

/// What the mediation network tells of one paid impression.
struct MaxAdInfo {
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    /// The network's own name of the format ("INTER", "REWARDED", "BANNER", "MREC").
    std::string adFormat;
    std::string placement;
};

namespace MediationRevenue {

using Listener = std::function<void(const std::string& adUnitId, const MaxAdInfo& info)>;

/// Adds a listener for every paid impression; listeners are kept for the run.
void Subscribe(Listener listener);
/// A paid impression: every listener hears it, in the order they subscribed.
void Report(const std::string& adUnitId, const MaxAdInfo& info);
/// Forgets every listener, for tests.
void Reset();

}  // namespace MediationRevenue
