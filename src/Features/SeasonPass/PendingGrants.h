#pragma once

#include <functional>

/// Season-pass payments that the game has shown but not yet made: lives, boosters and a chest's later contents land
/// a moment after their animation starts. Each is made when it falls due, in real time, whatever view is open; and
/// every one still pending is made at once when the app goes to the background or quits, so that a claim, already
/// recorded, is never lost to a quit in the middle of its animation. Pending coins are the coin ledger's and are
/// settled with these.
///
/// Main thread only.
class PendingGrants {
public:
    /// Runs `grant` `delay` real seconds from now, or earlier when everything pending is settled.
    static void After(float delay, std::function<void()> grant);
    /// Runs every pending grant now, in the order they fall due (and those they add), then the pending coins.
    static void SettleAll();
    static int PendingCount();
};
