/*
 * Runs a screw level from events: screws register through AddScrew, the last expected one brings
 * the first boxes, and each loosened screw leads to a win check. Box colours come from scores that
 * GetDifficultyLevelByFaction builds out of blocker counts stored in the screws, so
 * CountBlockingObjects has to run before it. A separate loop moves screws lying outside the model
 * into boxes as boxes appear. OnLevelStart has to come before the registrations, because it clears
 * the screw list and its counter.
 */
#include "ScrewPuzzle/ScrewManager.h"

#include <algorithm>

#include "Kit/Configurations/GameConstants.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Data/ScrewsDataManager.h"
#include "ScrewPuzzle/Difficulty/LevelDifficultyCalculatorUltility.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"
#include "ScrewPuzzle/LevelObserver.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Utility/ShuffleUtil.h"

using GameEnum::GameFaction;

namespace {
constexpr int kColourCount = int(GameConstants::SCREW_FACTION.size());

// A locked screw is left out of the scores and remaining counts, yet CheckWin still waits for it.
bool IsOpenScrew(const BaseScrew& screw) { return !screw.IsDone() && !screw.IsLocked(); }

// Guards the colour maps: writing through [] with another faction would add a key beyond the screw
// colours.
bool IsScrewColour(GameFaction faction) {
    return std::find(GameConstants::SCREW_FACTION.begin(), GameConstants::SCREW_FACTION.end(), faction) !=
           GameConstants::SCREW_FACTION.end();
}

// Starts each screw colour at zero, so that at() on the result finds a colour even when it has no
// screws.
std::map<GameFaction, int> ZeroPerColour() {
    std::map<GameFaction, int> counts;
    for (GameFaction faction : GameConstants::SCREW_FACTION) counts[faction] = 0;
    return counts;
}

/// The colours in the screw colours' order, stably sorted by score.
std::vector<GameFaction> ByScore(std::vector<std::pair<GameFaction, int>> entries) {
    // Stability matters: ties keep their incoming order, the shuffled one for
    // GetSortedFactionsByBlockedObject and the plain colour order for GetFactionForNewScrewBox.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<GameFaction> order;
    for (const auto& [faction, score] : entries) order.push_back(faction);
    return order;
}

std::vector<std::pair<GameFaction, int>> InColourOrder(const std::map<GameFaction, int>& scores) {
    std::vector<std::pair<GameFaction, int>> entries;
    for (GameFaction faction : GameConstants::SCREW_FACTION) entries.emplace_back(faction, scores.at(faction));
    return entries;
}
}  // namespace

void ScrewManager::OnCreate() {
    LevelLoader::startLevelEvent += {this, &ScrewManager::OnLevelStart};
    LevelLoader::setLevelScrewNumberEvent += {this, &ScrewManager::SetLevelScrewNumber};
    BaseScrew::addScrewToListEvent += {this, &ScrewManager::AddScrew};
    ScrewBox::spawnNewScrewBoxEvent += {this, &ScrewManager::SpawnNewScrewBox};
    ScrewBox::setFactionForScrewBoxEvent += {this, &ScrewManager::AssignFactionForNewAdsScrewBox};
    BaseScrew::screwLoosenedEvent += {this, &ScrewManager::OnScrewLoosed};
    ScrewsDataManager::spawnFreshLevelScrewBoxesEvent += {this, &ScrewManager::SpawnFirstScrewBoxes};
    MultiPhaseLevelManager::switchPhaseEvent += {this, &ScrewManager::SpawnFirstScrewBoxesNewPhase};
    ScrewBoxManager::screwBoxSpawnedEvent += {this, &ScrewManager::OnScrewBoxSpawned};
    // Started once and kept running across levels; OnLevelStart resets only its counter and flag.
    Routines::Start(*this, WatchOutsideScrews());
}

void ScrewManager::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &ScrewManager::OnLevelStart};
    LevelLoader::setLevelScrewNumberEvent -= {this, &ScrewManager::SetLevelScrewNumber};
    BaseScrew::addScrewToListEvent -= {this, &ScrewManager::AddScrew};
    ScrewBox::spawnNewScrewBoxEvent -= {this, &ScrewManager::SpawnNewScrewBox};
    ScrewBox::setFactionForScrewBoxEvent -= {this, &ScrewManager::AssignFactionForNewAdsScrewBox};
    BaseScrew::screwLoosenedEvent -= {this, &ScrewManager::OnScrewLoosed};
    ScrewsDataManager::spawnFreshLevelScrewBoxesEvent -= {this, &ScrewManager::SpawnFirstScrewBoxes};
    MultiPhaseLevelManager::switchPhaseEvent -= {this, &ScrewManager::SpawnFirstScrewBoxesNewPhase};
    ScrewBoxManager::screwBoxSpawnedEvent -= {this, &ScrewManager::OnScrewBoxSpawned};
}

// Level
// -----------------------------------------------------------------------------------------------------------------

void ScrewManager::OnLevelStart() {
    _screws.clear();
    _totalScrewObserved = 0;
    // Without a level variable, the difficulty is that of level 1.
    _currentLevelDifficultyConfiguration =
        LevelDifficultyCalculatorUltility::GenerateScrewBoxDifficultyTemplate(currentLevel ? currentLevel->Value() : 1);
    _remainingHandleOutsideScrewCommands = 0;
    _isHandlingOutsideScrews = false;
    _isWinAnnounced = false;
}

void ScrewManager::SetLevelScrewNumber(int screwNumber) {
    // The total has to arrive before the last screw registers, since AddScrew compares against it.
    _totalScrew = screwNumber;
    updateRemainingScrewEvent.Invoke(screwNumber, screwNumber);
}

void ScrewManager::AddScrew(BaseScrew* screw) {
    _screws.emplace_back(screw);
    ++_totalScrewObserved;
    // Equality lets this pass once per count: with a total of 40, the 40th screw brings the boxes
    // and a 41st would not.
    if (_totalScrewObserved == _totalScrew) SpawnFirstScrewBoxes();
}

void ScrewManager::SpawnFirstScrewBoxes() {
    const std::vector<GameFaction> order = GetSortedFactionsByBlockedObject();
    for (int i = 0; i < GameConstants::DEFAULT_INITIAL_NUMBER_SCREW_BOXES && i < int(order.size()); ++i)
        spawnScrewBoxEvent.Invoke(order[size_t(i)]);
    spawnAdsScrewBoxesEvent.Invoke();
}

// The phase index is ignored; the colours follow from the state of the screws after the delay.
void ScrewManager::SpawnFirstScrewBoxesNewPhase(int) { Routines::Start(*this, SpawnPhaseBoxes()); }

Routine ScrewManager::SpawnPhaseBoxes() {
    auto wait = RealSeconds(kPhaseBoxesDelaySeconds);
    co_await wait;
    // Ordered after the wait, so that the choice reflects the screws as they are when the boxes
    // come.
    const std::vector<GameFaction> order = GetSortedFactionsByBlockedObject();
    int empty = 0;
    if (ScrewBoxManager* boxes = screwBoxManager.Get())
        for (const auto& entry : boxes->ScrewBoxs()) empty += !entry;
    // One box for each empty position, each in a different colour: with three empty, the three
    // easiest colours get one each.
    for (int i = 0; i < empty && i < int(order.size()); ++i) spawnScrewBoxEvent.Invoke(order[size_t(i)]);
}

// Colours
// ---------------------------------------------------------------------------------------------------------------

std::vector<GameFaction> ScrewManager::GetSortedFactionsByBlockedObject() {
    // The scores only read stored counts, so each living screw recounts its blockers first.
    for (auto& screw : _screws)
        if (screw) screw->CountBlockingObjects(true);
    // The shuffle comes before the sort, whose stability then preserves the random order among
    // equal scores.
    return ByScore(ShuffleUtil::ShuffleItemsWithSameValue(InColourOrder(GetDifficultyLevelByFaction())));
}

// A lower score means an easier colour. Blockers and modifiers of the open screws are summed
// first, then colours with enough free screws are lowered, and last come the shifts for open boxes
// and for screws in ports. Blocker counts are read as stored, so callers refresh them beforehand.
std::map<GameFaction, int> ScrewManager::GetDifficultyLevelByFaction(std::optional<int> levelPhase) {
    std::map<GameFaction, int> score = ZeroPerColour();
    // Counts the screws with nothing in front of them. The integer division further down rewards
    // full boxes only: with three slots and eight colours, 2 free screws take nothing off, 3 to 5
    // take off 24, and 6 take off 48.
    std::map<GameFaction, int> unblocked = ZeroPerColour();
    for (const auto& screw : _screws) {
        if (!screw || !IsOpenScrew(*screw) || !IsScrewColour(screw->Faction())) continue;
        score[screw->Faction()] += screw->NumberBlockingObjects() + screw->ScrewDifficultyModifier();
        if (screw->NumberBlockingObjects() == 0) ++unblocked[screw->Faction()];
    }
    // Three free screws of a colour fill a box at once: such a colour is much easier than its blockers say.
    for (auto& [faction, free] : unblocked)
        if (free > 0) score[faction] -= free / GameConstants::NUMBER_SLOT_PER_SCREW_BOX * kColourCount * 3;
    // At the last index the caller's scan starts from the hard end and moves down, so open colours
    // are pushed to the easy end instead; either way they are reached last.
    const bool lastPhase = levelPhase && *levelPhase == kColourCount - 1;
    if (ScrewBoxManager* boxes = screwBoxManager.Get()) {
        for (const auto& entry : boxes->ScrewBoxs())
            if (entry && !entry->isLocked && IsScrewColour(entry->Faction()))
                score[entry->Faction()] += lastPhase ? -kOpenBoxScore : kOpenBoxScore;
        // Each waiting screw shifts its colour by the difficulty's modifier: a positive one makes
        // the colour look harder, a negative one easier.
        for (const auto& port : boxes->ScrewPorts())
            if (port && port->IsFilled && port->Screw && IsScrewColour(port->Screw->Faction()))
                score[port->Screw->Faction()] +=
                    _currentLevelDifficultyConfiguration.ScrewPortFactionDifficultyModifier();
    }
    return score;
}

std::map<GameFaction, int> ScrewManager::GetRemainingScrewByFaction() const {
    std::map<GameFaction, int> remaining = ZeroPerColour();
    for (const auto& screw : _screws)
        if (screw && IsOpenScrew(*screw) && IsScrewColour(screw->Faction())) ++remaining[screw->Faction()];
    if (ScrewBoxManager* boxes = screwBoxManager.Get())
        for (const auto& port : boxes->ScrewPorts())
            if (port && port->IsFilled && port->Screw && IsScrewColour(port->Screw->Faction()))
                ++remaining[port->Screw->Faction()];
    return remaining;
}

// Gives the share already done: 10 left of 40 makes 0.75.
float ScrewManager::DoneShare(int remaining) const {
    // A level whose total was never given has made no progress.
    return _totalScrew > 0 ? 1 - float(remaining) / float(_totalScrew) : 0;
}

// Picks a target position in the easiest-first order, then scans from there for a colour that can
// still fill a box. The position is the current phase plus the modifier, so a larger modifier asks
// for a harder colour. Blockers are recounted here, before the scores are read.
GameFaction ScrewManager::GetFactionForNewScrewBox(int difficultyLevelModifier) {
    int remainingScrews = 0;
    for (auto& screw : _screws) {
        if (!screw || screw->IsDone()) continue;
        ++remainingScrews;
        screw->CountBlockingObjects(false);
    }
    // Entries whose screw is gone count as done: with 40 registered, 30 still undone and a total
    // of 40, progress is 0.25.
    const float progress = _totalScrew > 0 ? float(int(_screws.size()) - remainingScrews) / float(_totalScrew) : 0;
    // The first phase whose end has not been passed is taken, so the phases need ascending
    // EndProgress values. With ends at 0.3 and 1, progress 0.25 gives the first and 0.5 the
    // second; with no match the phase stays 0.
    int phase = 0;
    for (const LevelPhase& levelPhase : _currentLevelDifficultyConfiguration.LevelPhases())
        if (levelPhase.EndProgress >= progress) {
            phase = levelPhase.PhaseIndex;
            break;
        }
    // Keeps the index inside the order: with eight colours, phase 6 and modifier 3 give 7, and a
    // negative sum gives 0.
    const int k = std::clamp(difficultyLevelModifier + phase, 0, kColourCount - 1);
    std::map<GameFaction, int> available;
    if (ScrewBoxManager* boxes = screwBoxManager.Get()) available = boxes->GetScrewPortAvailableByFaction();
    const std::map<GameFaction, int> remaining = GetRemainingScrewByFaction();
    const std::vector<GameFaction> order = ByScore(InColourOrder(GetDifficultyLevelByFaction(k)));
    // Runs from the target down to the easiest colour, then up through the harder ones: k = 3
    // gives 3, 2, 1, 0, 4, 5, 6, 7.
    std::vector<int> scan;
    for (int i = k; i >= 0; --i) scan.push_back(i);
    for (int i = k + 1; i < kColourCount; ++i) scan.push_back(i);
    for (int position : scan) {
        const GameFaction faction = order[size_t(position)];
        // A colour absent from the map has no room. With 5 screws left, room for 3 leaves 2 and
        // the colour is passed over; room for 2 leaves 3 and it is taken.
        const int room = available.contains(faction) ? available.at(faction) : 0;
        // Three or more screws that the open boxes cannot take: a box of the colour will fill.
        if (remaining.at(faction) - room > 2) return faction;
    }
    return GameFaction::None;
}

void ScrewManager::SpawnNewScrewBox() {
    const GameFaction faction = GetFactionForNewScrewBox(0);
    // On None no box is requested, and the position stays as it is.
    if (faction != GameFaction::None) spawnScrewBoxEvent.Invoke(faction);
}

void ScrewManager::AssignFactionForNewAdsScrewBox(ScrewBox* screwBox) {
    AssignFactionForNewScrewBox(screwBox, _currentLevelDifficultyConfiguration.AdsScrewBoxDifficultyLevelModifier());
}

void ScrewManager::AssignFactionForNewScrewBox(ScrewBox* screwBox, int difficultyLevelModifier) {
    if (!screwBox) return;
    const GameFaction faction = GetFactionForNewScrewBox(difficultyLevelModifier);
    // On None the box keeps the faction it had.
    if (faction != GameFaction::None) screwBox->SetFaction(faction);
}

// Win
// -------------------------------------------------------------------------------------------------------------------

void ScrewManager::CheckWin() {
    int remaining = 0;
    // An entry whose screw is gone counts as done.
    for (const auto& screw : _screws) remaining += screw && !screw->IsDone();
    updateRemainingScrewEvent.Invoke(remaining, _totalScrew);
    // Screws that settle after the last one (a port screw moving on into its box) win nothing more.
    if (remaining == 0 && !_screws.empty() && !_isWinAnnounced) {
        _isWinAnnounced = true;
        enableBoosterEvent.Invoke(false);
        Routines::Start(*this, AnnounceWin());
    }
    if (levelObserver) levelObserver->Progress = DoneShare(remaining);
}

Routine ScrewManager::AnnounceWin() {
    auto wait = RealSeconds(delayShowPopupWin);
    co_await wait;
    winLevelEvent.Invoke();
}

// Outside screws ----------------------------------------------------------------------------------------------------

Routine ScrewManager::WatchOutsideScrews() {
    while (true) {
        // Each spawned box adds one command and each pass spends one, so three boxes spawned
        // together lead to three passes, about two seconds apart.
        if (_remainingHandleOutsideScrewCommands > 0 && !_isHandlingOutsideScrews) {
            _isHandlingOutsideScrews = true;
            HandleOutsideScrews();
        }
        // Waits on every turn, busy or idle, because a loop that did not yield would never give
        // control back.
        auto wait = Seconds(kOutsideScrewsInterval);
        co_await wait;
    }
}

void ScrewManager::HandleOutsideScrews() {
    ScrewBoxManager* boxes = screwBoxManager.Get();
    for (auto& screw : _screws) {
        if (!boxes || !screw || !screw->IsOutsideWithNoScrewBox()) continue;
        ScrewBoxSlot* slot = boxes->CheckAvailableScrewBoxes(screw->Faction(), false);
        // With no room for its colour, the screw stays marked as outside and is tried again on a
        // later pass.
        if (!slot) continue;
        slot->Fill(screw.Get());
        screw->SetMeshVisible(true);
        screw->SetInteractable(true);
        // Nothing stands in the way of a screw outside the model: it goes straight to its box, and cannot lose the
        // slot it has just been given to a part it is nowhere near.
        screw->LooseWithoutCheckingObstacles(screw->screwId, screw->Faction(), slot);
        // Clearing the mark takes the screw out of later passes.
        screw->SetOutsideWithNoScrewBox(false);
    }
    _isHandlingOutsideScrews = false;
    // One command is spent whether or not a screw moved; the next spawned box brings another.
    --_remainingHandleOutsideScrewCommands;
}
