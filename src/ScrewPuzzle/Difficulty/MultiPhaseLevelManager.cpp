/*
 * Keeps the count of unfinished screws per phase and announces when one phase ends and the next
 * opens. A level start clears the state, and then the screws register one by one against an
 * expected total. The one that completes the set triggers the first bar update, with progress 0.
 * After that each loosened screw causes a recount, which can open the next phase, zoom the camera
 * and refresh the bar.
 */
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"

#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "ScrewPuzzle/Screws/MultiPhaseScrew.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"

void MultiPhaseLevelManager::OnCreate() {
    LevelLoader::startLevelEvent += {this, &MultiPhaseLevelManager::Reset};
    LevelLoader::setMultiPhaseLevelScrewNumberEvent += {this, &MultiPhaseLevelManager::SetLevelScrewNumber};
    MultiPhaseScrew::manageScrewEvent += {this, &MultiPhaseLevelManager::ManageScrew};
    BaseScrew::screwLoosenedEvent += {this, &MultiPhaseLevelManager::OnScrewLoosened};
}

void MultiPhaseLevelManager::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &MultiPhaseLevelManager::Reset};
    LevelLoader::setMultiPhaseLevelScrewNumberEvent -= {this, &MultiPhaseLevelManager::SetLevelScrewNumber};
    MultiPhaseScrew::manageScrewEvent -= {this, &MultiPhaseLevelManager::ManageScrew};
    BaseScrew::screwLoosenedEvent -= {this, &MultiPhaseLevelManager::OnScrewLoosened};
}

void MultiPhaseLevelManager::Reset() {
    _screws.clear();
    _currentPhase = 0;
    _totalScrew = 0;
    _totalScrewObserved = 0;
    _totalScrewLoosened = 0;
}

// The total has to arrive after Reset, which zeroes it, and before the last screw registers,
// because only ManageScrew compares the two counts. Zero means a level without phases, so the bar
// is hidden and the camera goes back.
void MultiPhaseLevelManager::SetLevelScrewNumber(int screwNumber) {
    _totalScrew = screwNumber;
    if (screwNumber != 0) return;
    disableMultiPhaseLevelUIEvent.Invoke();
    resetCameraEvent.Invoke();
    _isCameraZoomed = false;
}

void MultiPhaseLevelManager::ManageScrew(MultiPhaseScrew* screw) {
    _screws.emplace_back(screw);
    ++_totalScrewObserved;
    if (_totalScrewObserved == _totalScrew && !_screws.empty()) updateUIEvent.Invoke(GetNumberScrewByPhase(), 0.f);
}

std::map<int, int> MultiPhaseLevelManager::GetNumberScrewByPhase() const {
    std::map<int, int> counts;
    for (const auto& screw : _screws) {
        if (!screw) continue;
        // Adding 0 for a done screw still creates its phase's entry, so a finished phase reads 0
        // instead of dropping out of the map.
        counts[screw->phase] += screw->IsDone() ? 0 : 1;
    }
    return counts;
}

void MultiPhaseLevelManager::OnScrewLoosened() {
    if (_screws.empty()) return;
    const std::map<int, int> counts = GetNumberScrewByPhase();
    const auto open = counts.find(_currentPhase);
    if (open == counts.end() || open->second == 0) {
        phaseCompletedEvent.Invoke(_currentPhase);
        // This takes phases to be numbered from 0 without gaps. With counts {0: 0, 1: 4} and phase
        // 0 open, 2 is not 0 + 1, so phase 1 opens; once phase 1 is done, 2 equals 1 + 1 and there
        // is none left to open.
        if (int(counts.size()) == _currentPhase + 1) return;
        ++_currentPhase;
        switchPhaseEvent.Invoke(_currentPhase);
        const int level = currentLevel ? currentLevel->Value() : 0;
        if (multiPhaseLevelDataContainer)
            for (const MultiPhaseLevelData& item : multiPhaseLevelDataContainer->Items) {
                if (item.Level != level) continue;
                for (const PhaseData& data : item.PhasesData)
                    if (data.phase == _currentPhase) {
                        zoomCameraEvent.Invoke(data.cameraOrthographicSize);
                        _isCameraZoomed = true;
                        break;
                    }
            }
    }
    ++_totalScrewLoosened;
    updateUIEvent.Invoke(counts, _totalScrew > 0 ? float(_totalScrewLoosened) / float(_totalScrew) : 0.f);
}
