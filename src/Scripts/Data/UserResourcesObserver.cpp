#include "Scripts/Data/UserResourcesObserver.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Log.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

/// The saved record as the file may hold it: each member may be absent or null, and the whole record null.
struct StoredRecord {
    std::optional<float> CoinQuantity;
    std::optional<std::vector<int>> BoosterQuantities;
    std::optional<int> Lives;
    NAMED_FIELDS(StoredRecord, CoinQuantity, BoosterQuantities, Lives)
};

/// Gives a record every booster count, the added ones at the new player's count.
void Lengthen(UserResources& record) {
    auto& counts = record.boosterQuantities;
    if (counts.size() < size_t(UserResourcesObserver::kNewPlayerBoosterCount))
        counts.resize(UserResourcesObserver::kNewPlayerBoosterCount, UserResourcesObserver::kNewPlayerBoosters);
}

/// A file edited or damaged to counts no play could reach (coins beyond a float's range read as infinity, negative
/// boosters) is read as the nearest count the game can show and spend.
void HoldInRange(UserResources& record) {
    float& coins = record.coinQuantity;
    coins = std::isnan(coins) ? 0 : std::clamp(coins, 0.f, UserResourcesObserver::kMostCoins);
    for (int& count : record.boosterQuantities) count = std::max(0, count);
    record.lives = std::max(0, record.lives);
}

}  // namespace

UserResourcesObserver& UserResourcesObserver::Shared() {
    static UserResourcesObserver shared;
    return shared;
}

UserResources UserResourcesObserver::NewPlayerRecord() {
    ::UserResources record;
    record.coinQuantity = kNewPlayerCoins;
    record.boosterQuantities.assign(kNewPlayerBoosterCount, kNewPlayerBoosters);
    return record;
}

UserResourcesObserver::Read UserResourcesObserver::ReadRecord(::UserResources& out) {
    std::optional<StoredRecord> stored;
    switch (DataUtility::TryLoad(GameConstants::USER_RESOURCES, stored)) {
        case DataUtility::LoadResult::Unreadable: return Read::Failed;
        case DataUtility::LoadResult::Missing:
        case DataUtility::LoadResult::DoesNotFit: out = NewPlayerRecord(); return Read::NewPlayer;
        case DataUtility::LoadResult::Value: break;
    }
    if (!stored) {  // a null record is no record
        out = NewPlayerRecord();
        return Read::NewPlayer;
    }
    // A saved record starts from a new record and takes the saved members over it.
    out = ::UserResources{};
    if (stored->CoinQuantity) out.coinQuantity = *stored->CoinQuantity;
    if (stored->BoosterQuantities) out.boosterQuantities = std::move(*stored->BoosterQuantities);
    if (stored->Lives) out.lives = *stored->Lives;
    HoldInRange(out);
    return Read::Record;
}

bool UserResourcesObserver::Load() {
    ::UserResources loaded;
    if (ReadRecord(loaded) == Read::Failed) {
        Log::Warning("The player's resources could not be read; the record in hand is kept and not saved");
        if (!_readOnce) {
            userResources = NewPlayerRecord();
            _standIn = true;
        }
        return false;
    }
    _readOnce = true;
    _standIn = false;
    if (loaded.boosterQuantities.size() < size_t(kNewPlayerBoosterCount)) {
        Lengthen(loaded);
        userResources = loaded;
        Save();
    }
    // Hold what the file now holds, as every later reader will see it; the first read stands if this one fails.
    ReadRecord(loaded);
    Lengthen(loaded);
    userResources = std::move(loaded);
    return true;
}

void UserResourcesObserver::Save() {
    if (_standIn) {
        Log::Warning("The player's resources were never read; the stand-in record is not saved");
        return;
    }
    DataUtility::SaveAsync(GameConstants::USER_RESOURCES, userResources);
}

void UserResourcesObserver::SaveIfRead(bool read) {
    if (read) Save();
}

void UserResourcesObserver::ChangeCoin(float value) {
    const bool read = Load();
    userResources.coinQuantity += value;
    SaveIfRead(read);
}

void UserResourcesObserver::ChangeBoosterQuantity(int boosterIndex, int value) {
    const bool read = Load();
    if (!HasBooster(boosterIndex)) return;
    int& count = userResources.boosterQuantities[boosterIndex];
    count = std::max(0, count + value);
    SaveIfRead(read);
}

void UserResourcesObserver::ConsumeBooster(int boosterIndex) {
    const bool read = Load();
    if (!HasBooster(boosterIndex)) return;
    int& count = userResources.boosterQuantities[boosterIndex];
    if (count <= 0) return;
    --count;
    SaveIfRead(read);
}

bool UserResourcesObserver::HasBooster(int boosterIndex) const {
    if (boosterIndex >= 0 && boosterIndex < int(userResources.boosterQuantities.size())) return true;
    Log::Error("No booster {} among the player's {} booster counts", boosterIndex,
               userResources.boosterQuantities.size());
    return false;
}
