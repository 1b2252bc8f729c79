#pragma once

#include <cstdint>
#include <functional>

/// Rewards other than coins that the game has promised and shown but makes a moment later: after their fly-in, or
/// when the wheel that picked them stops. The coins of a reward go through CoinLedger; this holds the rest (lives,
/// boosters, the won piece of a spin) by the same rule: each is made exactly once, when it falls due or when it is
/// settled early, and every one still pending is made at once when the app goes to the background or quits, so
/// leaving during an animation never loses a claimed reward.
///
///     _grant = PendingGrants::Hold([piece] { Grant(piece); });   // the wheel starts turning
///     PendingGrants::Settle(_grant);                              // it stops: made now, unless made already
///
/// Main thread only.
class PendingGrants {
public:
    using Id = uint64_t;

    /// Makes `grant` `delay` real seconds from now.
    static Id After(float delay, std::function<void()> grant);
    /// Keeps `grant` until Settle, a pause or the quit makes it.
    static Id Hold(std::function<void()> grant);
    /// Makes one pending grant now; false, with nothing done, when it has been made already.
    static bool Settle(Id id);
    /// Makes every pending grant now, oldest first, and those they promise in turn.
    static void SettleAll();
    static bool IsPending(Id id);
    static int Count();
};
