#pragma once

#include "Scripts/Data/UserResources.h"

/// The one holder of the player's resources record, shared by every view and controller that shows or changes coins,
/// boosters and lives, and the only way the game changes them.
///
/// Every change re-reads the saved record, applies itself and saves at once, so the holder always shows what the
/// file holds. A player without a record (no file, no member, or a null one) starts as a new player: 400 coins, two
/// of each of the six boosters and 5 lives. When the file is there but cannot be read, the record in hand is kept
/// and nothing is saved: a passing read failure must never put a new player's record over the real one. A change
/// made then applies to the record in hand only, until a later change reads the file again. Main thread only.
class UserResourcesObserver {
public:
    static constexpr float kNewPlayerCoins = 400;
    /// The most coins a record is read with: ten digits on the coin bar, and exact in a float.
    static constexpr float kMostCoins = 1'000'000'000;
    static constexpr int kNewPlayerBoosterCount = 6;
    static constexpr int kNewPlayerBoosters = 2;

    /// The game's one holder.
    static UserResourcesObserver& Shared();

    /// The record in hand. Callers may change it and then Save(); the next change re-reads the file and drops what
    /// was changed without a save.
    ::UserResources userResources;

    /// The record in hand, as `userResources`.
    ::UserResources& UserResources() { return userResources; }
    const ::UserResources& UserResources() const { return userResources; }

    /// The record of a player who has none saved yet.
    static ::UserResources NewPlayerRecord();

    /// Reads the record from the save file, giving it all six booster counts (and saving it if it lacked some).
    /// False when the file could not be read: the record in hand is kept.
    bool Load();
    /// Saves the record in hand under "User Resources". Skipped while the holder has never read a record, after the
    /// file could not be read: what it holds then is only a stand-in.
    void Save();

    /// Adds `value` to the coins (no lower bound).
    void ChangeCoin(float value);
    /// Adds `value` to a booster count, never going below 0.
    void ChangeBoosterQuantity(int boosterIndex, int value);
    /// Takes one booster when there is one; otherwise changes and saves nothing.
    void ConsumeBooster(int boosterIndex);

private:
    enum class Read { Record, NewPlayer, Failed };
    /// The saved record, or why there is none.
    static Read ReadRecord(::UserResources& out);
    /// Saves after a change, unless the change was made on a record kept because the file could not be read.
    void SaveIfRead(bool read);
    bool HasBooster(int boosterIndex) const;

    bool _readOnce = false;  // a record (or the lack of one) has been read from the file
    bool _standIn = false;   // the file could not be read before any record was: this is not the player's record
};
