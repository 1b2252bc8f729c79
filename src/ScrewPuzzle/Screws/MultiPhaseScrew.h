#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "ScrewPuzzle/Screws/BasicScrew.h"

/// A screw of a level that opens in phases: a screw of a later phase lies flat and unseen, and cannot be loosened,
/// until its phase opens.
class MultiPhaseScrew : public BasicScrew {
public:
    static constexpr float kRevealSeconds = 0.3f;

    /// Its phase, from 0.
    int phase = 0;

    /// Raised when the screw starts: the multi-phase manager takes it.
    static inline Event<MultiPhaseScrew*> manageScrewEvent;

    using BasicScrew::Loose;
    void Loose(int screwId, GameEnum::GameFaction faction, ScrewBoxSlot* screwBoxSlot) override;

protected:
    void MoreLogicInAwake() override;
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;
    void OnStart() override { manageScrewEvent.Invoke(this); }

private:
    void OnPhaseSwitched(int switchedPhase);
};
