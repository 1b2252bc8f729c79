#pragma once

#include <cstdint>

/// Coin changes of the player's resources that the game has shown but not yet made.
///
/// Grants and spends animate first and reach the resources record later (a grant's coins 1.25 s after its fly-in
/// starts, a spend's 2 s after its amount shows), so that the counter can count from the old balance to the new
/// one. Every such change goes through here: the ledger makes it when it falls due, in real time, and makes every
/// change still pending at once when the app goes to the background or quits, so closing the app neither makes a
/// purchase free nor loses a reward. Every can-afford test counts the pending spends, so two spends that overlap
/// cannot take more than the player has.
///
///     if (!CoinLedger::TrySpend(price)) return ShowShop();   // the coins go 2 s later
///     CurrencyAnimator::TextAnimation(-price);
///
/// Main thread only.
class CoinLedger {
public:
    /// The seconds after which a granted amount reaches the record: the fly-in has landed by then.
    static constexpr float kGrantDelay = 1.25f;
    /// The seconds after which a spent amount leaves the record: the counter has read the old balance by then.
    static constexpr float kSpendDelay = 2.f;

    /// A pending change, to settle it early.
    using EntryId = uint64_t;

    /// Adds `coins` to the record `delay` real seconds from now.
    static EntryId Grant(float coins, float delay = kGrantDelay);
    /// Takes `coins` from the record `delay` real seconds from now, whatever the balance: callers check first.
    static EntryId Spend(float coins, float delay = kSpendDelay);
    /// Spends `coins` when the player can afford them (pending spends counted); false, with nothing changed, else.
    static bool TrySpend(float coins, float delay = kSpendDelay);

    /// Whether the player can pay `coins`: the saved balance less every pending spend covers it. Pending grants do
    /// not count until they land.
    static bool CanAfford(float coins);
    /// The saved balance less every pending spend.
    static float SpendableCoins();
    /// The coins of the pending spends (a positive number) and of the pending grants.
    static float PendingDebits();
    static float PendingCredits();
    static int PendingCount();

    /// Makes one pending change now; nothing when it has already been made.
    static void Settle(EntryId id);
    /// Makes every pending change now, in the order they fall due.
    static void SettleAll();
};
