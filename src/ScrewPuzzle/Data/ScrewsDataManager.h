#pragma once

#include <string>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "ScrewPuzzle/Data/LevelProgressData.h"

class BaseScrew;
class IntVariable;
class ScrewBoxManager;

/// Keeps an unfinished screw level in the save file, one record per level number, and puts it back when the level's
/// screws are handed over: its boxes, then its screws where they were. Without a record (or with one that does not
/// fit the level) it asks for fresh boxes instead.
class ScrewsDataManager : public Component {
public:
    static constexpr float kSaveInterval = 3;
    /// The boxes are in place after this long.
    static constexpr float kRestoreDelaySeconds = 2;

    Handle<ScrewBoxManager> screwBoxManager;
    IntVariable* currentLevel = nullptr;

    /// No record: the level starts with fresh boxes.
    static inline Event<> spawnFreshLevelScrewBoxesEvent;

    /// The save key of the current level's record.
    std::string SaveKey() const;
    void SaveLevelData();
    /// Restores the record, or asks for fresh boxes; done once the returned routine ends.
    void LoadLevelData();
    /// Forgets the current level's record: the level starts afresh next time.
    void ClearLevelData();
    /// Starts saving every few seconds, and stops.
    void StartSaving();
    void StopSaving();
    std::vector<ScrewBoxData> GetScrewBoxesData() const;
    bool IsRestoring() const { return _isRestoring; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Going to the background or quitting keeps the level as it stands.
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void OnAllLevelScrewsObservered(std::vector<BaseScrew*> screws);
    void OnLevelWon();
    bool Fits(const LevelProgressData& data) const;
    Routine Restore(LevelProgressData data);
    Routine PeriodicallySaving();

    std::vector<Handle<BaseScrew>> _screws;
    std::vector<int> _screwIds;
    RoutineId _saving;
    bool _isRestoring = false;
};
