/*
 * Keeps a later-phase screw flattened and locked from waking until the manager's switch event
 * names its phase.
 */
#include "ScrewPuzzle/Screws/MultiPhaseScrew.h"

#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"

void MultiPhaseScrew::MoreLogicInAwake() {
    // A screw of phase 0 is open from the start, so it keeps its scale and gets no lock.
    if (phase == 0) return;
    _initialScale = node().LocalScale();
    Vec3 flat = _initialScale;
    flat.z = 0;
    node().SetLocalScale(flat);
    SetLocked(true);
}

void MultiPhaseScrew::RegisterMoreEvent() {
    MultiPhaseLevelManager::switchPhaseEvent += {this, &MultiPhaseScrew::OnPhaseSwitched};
}

void MultiPhaseScrew::UnregisterMoreEvent() {
    MultiPhaseLevelManager::switchPhaseEvent -= {this, &MultiPhaseScrew::OnPhaseSwitched};
}

void MultiPhaseScrew::Loose(int id, GameEnum::GameFaction faction, ScrewBoxSlot* screwBoxSlot) {
    if (IsLocked()) return;
    BasicScrew::Loose(id, faction, screwBoxSlot);
}

// Only an exact match opens the screw. The lock goes at once, without waiting for the scale tween
// to finish.
void MultiPhaseScrew::OnPhaseSwitched(int switchedPhase) {
    if (switchedPhase != phase) return;
    _tweens.push_back(Tween::Scale(*this, _initialScale, kRevealSeconds));
    SetLocked(false);
}
