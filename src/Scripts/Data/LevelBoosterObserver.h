#pragma once

#include <vector>

#include "Platform/Core/Fields.h"

/// How often each booster has been used in the current level, by booster index: the booster bar counts what it
/// consumes, and the win and loss reports read the counts.
///
/// The counts start from zero at each level: the shared asset clears them whenever a level has been loaded, so a
/// report never carries the boosters of the levels before.
class LevelBoosterObserver {
public:
    std::vector<int> boosterQuantitiesUsed;

    const std::vector<int>& BoosterQuantitiesUsed() const { return boosterQuantitiesUsed; }

    /// Counts one use of the booster at `boosterIndex`; the list grows to reach an index it lacks.
    void UseBooster(int boosterIndex);
    /// Zeroes every count, keeping one per booster index.
    void StartLevel();
    /// Back to four zero counts, as a new asset starts.
    void Reset() { boosterQuantitiesUsed.assign(kResetCount, 0); }

    /// Hooks the shared asset to level loads, so that each level counts from zero.
    void OnLoaded();

    static constexpr int kResetCount = 4;

    NAMED_FIELDS(LevelBoosterObserver, boosterQuantitiesUsed)
};
