/*
 * Saves an unfinished level's screws and box row under a key per level, and puts them back when
 * the level's screws are announced. Each announcement rebuilds the screw list and loads the
 * record, which leads either to a fresh start or to a restore; both end by starting the periodic
 * save. Starting a level or winning it stops that save, and a win also writes an empty record.
 */
#include "ScrewPuzzle/Data/ScrewsDataManager.h"

#include <algorithm>
#include <set>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Log.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/ScrewManager.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Utility/DataUtility.h"

namespace {
// Saved colours are plain integers, so they are checked against the list of screw colours before a
// restore relies on them.
bool IsScrewColour(int faction) {
    return std::any_of(GameConstants::SCREW_FACTION.begin(), GameConstants::SCREW_FACTION.end(),
                       [faction](GameEnum::GameFaction f) { return int(f) == faction; });
}
}  // namespace

void ScrewsDataManager::OnCreate() {
    ScrewManager::setScrewsEvent += {this, &ScrewsDataManager::OnAllLevelScrewsObservered};
    ScrewManager::winLevelEvent += {this, &ScrewsDataManager::OnLevelWon};
    LevelLoader::startLevelEvent += {this, &ScrewsDataManager::StopSaving};
}

void ScrewsDataManager::OnDestroy() {
    ScrewManager::setScrewsEvent -= {this, &ScrewsDataManager::OnAllLevelScrewsObservered};
    ScrewManager::winLevelEvent -= {this, &ScrewsDataManager::OnLevelWon};
    LevelLoader::startLevelEvent -= {this, &ScrewsDataManager::StopSaving};
}

void ScrewsDataManager::OnPause(bool paused) {
    // The running routine tells whether the level is in a state worth saving; before saving starts
    // and after it is stopped, a pause writes nothing.
    if (paused && Routines::IsRunning(_saving)) SaveLevelData();
}

void ScrewsDataManager::OnQuit() {
    if (Routines::IsRunning(_saving)) SaveLevelData();
}

std::string ScrewsDataManager::SaveKey() const {
    // With no level variable set, the key is that of level 1.
    return GameConstants::LevelKey(GameConstants::SCREWS_DATA, currentLevel ? currentLevel->Value() : 1);
}

void ScrewsDataManager::OnAllLevelScrewsObservered(std::vector<BaseScrew*> screws) {
    // Both lists are rebuilt together and share their order; a null screw keeps its place, with id
    // 0.
    _screws.clear();
    _screwIds.clear();
    for (BaseScrew* screw : screws) {
        _screws.emplace_back(screw);
        _screwIds.push_back(screw ? screw->screwId : 0);
    }
    LoadLevelData();
}

void ScrewsDataManager::OnLevelWon() {
    // Stopped first, so that no periodic save writes the won level back over the emptied record.
    StopSaving();
    ClearLevelData();
}

// Saving
// ----------------------------------------------------------------------------------------------------------------

std::vector<ScrewBoxData> ScrewsDataManager::GetScrewBoxesData() const {
    std::vector<ScrewBoxData> boxes;
    // Empty positions get an entry too, because Fits compares the number of entries with the
    // length of the row.
    if (const ScrewBoxManager* manager = screwBoxManager.Get())
        for (const auto& entry : manager->ScrewBoxs())
            boxes.push_back(entry ? ScrewBoxData{int(entry->Faction()), entry->isLocked} : ScrewBoxData{});
    return boxes;
}

void ScrewsDataManager::SaveLevelData() {
    std::vector<std::optional<ScrewData>> screws;
    for (const auto& screw : _screws) {
        // A screw whose object is gone has nothing left to write; the others still are.
        if (!screw) {
            screws.emplace_back();
            continue;
        }
        // The last field, IsDestroyed, is taken from the node being inactive in the hierarchy, so
        // a switched-off parent counts as well.
        screws.push_back(ScrewData{screw->screwId, int(screw->Faction()), screw->IsDone(), screw->IsInScrewPort(),
                                   !screw->node().ActiveInHierarchy()});
    }
    LevelProgressData data;
    data.ScrewsData = std::move(screws);
    data.ScrewBoxesData = GetScrewBoxesData();
    // A failure known on return is only logged; play goes on, and the routine's next round saves
    // again.
    if (auto saved = DataUtility::SaveAsync(SaveKey(), data); saved.IsFaulted())
        Log::Warning("The screw level's progress was not saved: {}", saved.Failure());
}

// A default record has no ScrewsData, which LoadLevelData reads as nothing to restore.
void ScrewsDataManager::ClearLevelData() { DataUtility::Save(SaveKey(), LevelProgressData{}); }

void ScrewsDataManager::StartSaving() {
    // A second call leaves the running routine alone, so two never save side by side.
    if (!Routines::IsRunning(_saving)) _saving = Routines::Start(*this, PeriodicallySaving());
}

void ScrewsDataManager::StopSaving() {
    Routines::Stop(_saving);
    _saving = {};
}

Routine ScrewsDataManager::PeriodicallySaving() {
    while (true) {
        // The wait comes first, so the first save falls one interval after the start and not at
        // once.
        auto wait = Seconds(kSaveInterval);
        co_await wait;
        SaveLevelData();
    }
}

// Restoring
// -------------------------------------------------------------------------------------------------------------

bool ScrewsDataManager::Fits(const LevelProgressData& data) const {
    const ScrewBoxManager* manager = screwBoxManager.Get();
    if (!manager || data.ScrewBoxesData.size() != manager->ScrewBoxs().size()) return false;
    // Slots are handed out by colour, so an open box needs a real screw colour; a locked one
    // passes with any value.
    for (const ScrewBoxData& box : data.ScrewBoxesData)
        if (!box.IsLocked && !IsScrewColour(box.Faction)) return false;
    // Each saved screw must exist in the level. The reverse is not asked: a level screw without a
    // record passes here, and Restore leaves it as it is.
    const std::set<int> ids(_screwIds.begin(), _screwIds.end());
    for (const auto& screw : *data.ScrewsData)
        if (screw && (!ids.contains(screw->ScrewId) || !IsScrewColour(screw->Faction))) return false;
    return true;
}

void ScrewsDataManager::LoadLevelData() {
    LevelProgressData data = DataUtility::Load(SaveKey(), LevelProgressData{});
    // The order of this test matters: Fits dereferences ScrewsData without checking it.
    if (data.ScrewsData && !Fits(data)) {
        // A record that does not fit this level would restore a level that cannot be played: start afresh.
        Log::Warning("{}: the saved progress does not fit the level; it starts afresh", SaveKey());
        ClearLevelData();
        data = LevelProgressData{};
    }
    if (!data.ScrewsData) {
        spawnFreshLevelScrewBoxesEvent.Invoke();
        StartSaving();
        return;
    }
    // The record is moved into the routine, which goes on using it after this call has returned.
    Routines::Start(*this, Restore(std::move(data)));
}

Routine ScrewsDataManager::Restore(LevelProgressData data) {
    _isRestoring = true;
    ScrewBoxManager* manager = screwBoxManager.Get();
    // The record is in position order and each box takes the first empty position, so on an empty
    // row the boxes return to their saved places.
    for (const ScrewBoxData& box : data.ScrewBoxesData)
        if (manager) manager->SpawnScrewBox(GameEnum::GameFaction(box.Faction), box.IsLocked);
    auto settle = RealSeconds(kRestoreDelaySeconds);
    // Boxes come before screws, because the loop below asks the row for slots by colour.
    co_await settle;
    for (auto& screw : _screws) {
        if (!screw) continue;
        // Matched by id and not by index; null records are passed over, and the first match
        // counts.
        const auto found = std::find_if(data.ScrewsData->begin(), data.ScrewsData->end(), [&](const auto& record) {
            return record && record->ScrewId == screw->screwId;
        });
        if (found == data.ScrewsData->end()) continue;
        const ScrewData& record = **found;
        if (record.IsDestroyed) {
            // It had gone with its completed box: it stays gone, done, and its part no longer holds to it.
            screw->BreakJoint();
            screw->SetDone(true);
            screw->node().SetActive(false);
            // Raised by hand, as this screw takes no slot and does not go through
            // LooseWithoutCheckingObstacles.
            BaseScrew::screwLoosenedEvent.Invoke();
        } else if ((record.IsInScrewPort || record.IsDone) && manager) {
            // Put back where it was, whatever now stands in front of it: the parts it came out past are still there
            // only because the restore has not let them fall yet.
            if (ScrewBoxSlot* slot = manager->CheckAvailableScrewBoxes(screw->Faction(), true))
                screw->LooseWithoutCheckingObstacles(screw->screwId, screw->Faction(), slot);
        }
    }
    // The shared counter is taken afresh from the ports after the loop, not added up screw by
    // screw.
    if (manager) manager->RefreshNumScrewInScrewPorts();
    _isRestoring = false;
    // Saving starts only now, so that the routine does not write a record while screws are still
    // waiting to be put back.
    StartSaving();
}
