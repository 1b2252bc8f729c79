#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/CoreGameplay/SpecialElements/BaseElement.h"
#include "Scripts/Data/GameEnum.h"

class Node;
class ScissorsMaterialPropertyBlock;

/// Scissors in one colour that ride on a block. When their carrier leaves they announce themselves, and every uncut
/// rope of their colour on the board (only the first one, for single-use scissors) draws them over and is cut.
class Scissors : public BaseElement {
public:
    /// The two blades, each turning on the pivot.
    Handle<Node> halfOne, halfTwo;
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    /// Cuts one rope at most.
    bool isSingleUse = false;
    /// A cut has been started with them.
    bool scissorUsedUp = false;
    /// The renderers coloured by `faction`.
    std::vector<Handle<ScissorsMaterialPropertyBlock>> scissorsMaterialPropertyBlock;

    /// Scissors were let go by their carrier.
    static inline Event<Scissors*> cutBlockRopeEvent;

    GameEnum::GameFaction Faction() const { return faction; }

    /// Announces them to the ropes.
    void Use() override { cutBlockRopeEvent.Invoke(this); }
    /// Grows to 1.5 in 0.3 s and then shows.
    void Show();
    /// Shrinks away in 0.3 s and then hides.
    void Hide();
    /// The blades close and open again.
    void CutAnimation();
    /// Colours the renderers with `faction`.
    void UpdateScissorFaction();

protected:
    void OnValidate() override;
    void OnCreate() override;
};
