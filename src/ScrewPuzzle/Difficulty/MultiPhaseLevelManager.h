#pragma once

#include <map>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelData.h"

class IntVariable;
class MultiPhaseScrew;

/// A level that opens in phases: when every screw of the open phase is done, the next phase's screws appear, fresh
/// boxes come for them and the camera zooms to the size the level's data gives that phase.
class MultiPhaseLevelManager : public Component {
public:
    IntVariable* currentLevel = nullptr;
    const MultiPhaseLevelDataContainer* multiPhaseLevelDataContainer = nullptr;

    /// The phase just completed.
    static inline Event<int> phaseCompletedEvent;
    /// The phase that opens.
    static inline Event<int> switchPhaseEvent;
    /// (screws not done by phase, progress from 0 to 1).
    static inline Event<std::map<int, int>, float> updateUIEvent;
    static inline Event<> disableMultiPhaseLevelUIEvent;
    static inline Event<> resetCameraEvent;
    /// The camera's orthographic size for the phase that opened.
    static inline Event<float> zoomCameraEvent;

    void Reset();
    void SetLevelScrewNumber(int screwNumber);
    void ManageScrew(MultiPhaseScrew* screw);
    void OnScrewLoosened();
    /// Screws not done, per phase; every phase that has a screw is present.
    std::map<int, int> GetNumberScrewByPhase() const;

    int CurrentPhase() const { return _currentPhase; }
    bool IsCameraZoomed() const { return _isCameraZoomed; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Handle<MultiPhaseScrew>> _screws;
    int _currentPhase = 0;
    int _totalScrew = 0;
    int _totalScrewObserved = 0;
    int _totalScrewLoosened = 0;
    bool _isCameraZoomed = false;
};
