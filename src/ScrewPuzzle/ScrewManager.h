#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "ScrewPuzzle/Difficulty/LevelDifficultyConfiguration.h"
#include "Scripts/Data/GameEnum.h"

class BaseScrew;
class IntVariable;
class LevelDataContainer;
class LevelObserver;
class ScrewBox;
class ScrewBoxManager;

/// The rules of one screw level: the level's screws, the colour of every box that comes (two at the start, one after
/// each completed box, one for an unlocked box, a row of them when a phase opens), the win, and the return of screws
/// thrown out of the model once a box has room for them.
///
/// A new box takes the easiest colour that still has three screws the open boxes cannot take, "easiest" counting
/// the parts in front of each colour's screws; as the level's share of done screws passes the difficulty's phase
/// boundary, the choice moves towards the hard end.
class ScrewManager : public Component {
public:
    static constexpr float kPhaseBoxesDelaySeconds = 2;
    static constexpr float kOutsideScrewsInterval = 2;
    /// What an open box adds to its colour's score, so that the scan reaches open colours last.
    static constexpr int kOpenBoxScore = 999;

    Handle<ScrewBoxManager> screwBoxManager;
    IntVariable* currentLevel = nullptr;
    LevelDataContainer* levelDataContainer = nullptr;  // not read
    LevelObserver* levelObserver = nullptr;
    float delayShowPopupWin = 1;

    static inline Event<GameEnum::GameFaction> spawnScrewBoxEvent;
    static inline Event<> spawnAdsScrewBoxesEvent;
    /// Once a level, after its last screw.
    static inline Event<> winLevelEvent;
    /// The level's screws, handed over for the progress record.
    static inline Event<std::vector<BaseScrew*>> setScrewsEvent;
    /// (screws not done, screws of the level).
    static inline Event<int, int> updateRemainingScrewEvent;
    /// False once the last screw is done: the booster bar holds still, without warning.
    static inline Event<bool> enableBoosterEvent;

    /// In registration order; an entry is empty once its screw is gone.
    const std::vector<Handle<BaseScrew>>& Screws() const { return _screws; }
    int TotalScrew() const { return _totalScrew; }
    int TotalScrewObserved() const { return _totalScrewObserved; }
    const LevelDifficultyConfiguration& Configuration() const { return _currentLevelDifficultyConfiguration; }
    void SetConfiguration(LevelDifficultyConfiguration configuration) {
        _currentLevelDifficultyConfiguration = std::move(configuration);
    }

    void OnLevelStart();
    void SetLevelScrewNumber(int screwNumber);
    void AddScrew(BaseScrew* screw);
    /// The first two boxes, in the easiest colours, then locked boxes in every other position.
    void SpawnFirstScrewBoxes();
    /// The colour for a new box, or None when no colour has three screws the open boxes cannot take.
    GameEnum::GameFaction GetFactionForNewScrewBox(int difficultyLevelModifier);
    /// Each screw colour's score: the parts in front of its open screws, less for colours with three free ones, far
    /// more (or, for the last phase, far less) for colours with an open box.
    std::map<GameEnum::GameFaction, int> GetDifficultyLevelByFaction(std::optional<int> levelPhase = std::nullopt);
    /// Each screw colour's open screws, those waiting in ports included.
    std::map<GameEnum::GameFaction, int> GetRemainingScrewByFaction() const;
    /// The eight screw colours, easiest first, equal scores in random order among themselves.
    std::vector<GameEnum::GameFaction> GetSortedFactionsByBlockedObject();
    void AssignFactionForNewScrewBox(ScrewBox* screwBox, int difficultyLevelModifier);
    void HandleOutsideScrews();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SpawnNewScrewBox();
    void AssignFactionForNewAdsScrewBox(ScrewBox* screwBox);
    void OnScrewLoosed() { CheckWin(); }
    void CheckWin();
    void SpawnFirstScrewBoxesNewPhase(int phase);
    Routine SpawnPhaseBoxes();
    Routine AnnounceWin();
    Routine WatchOutsideScrews();
    void OnScrewBoxSpawned(ScrewBox*) { ++_remainingHandleOutsideScrewCommands; }
    float DoneShare(int remaining) const;

    std::vector<Handle<BaseScrew>> _screws;
    int _totalScrewObserved = 0;
    int _totalScrew = 0;
    LevelDifficultyConfiguration _currentLevelDifficultyConfiguration;
    int _remainingHandleOutsideScrewCommands = 0;
    bool _isHandlingOutsideScrews = false;
    bool _isWinAnnounced = false;
};
