#pragma once

/// The price of continuing a lost level, which grows with each continue already paid for in it
/// (GamePersistentVariable::levelReviveCount, kept by the level's analytics).
namespace RevivePrice {
/// The coins a revive costs now: the base price plus one step for each revive already taken in this level.
int Current();
}  // namespace RevivePrice
