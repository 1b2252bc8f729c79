#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class RopeMaterialPropertyBlock;
class Scissors;

/// One coloured rope that ties a block down. Scissors of its colour that are let go fly to it and cut it; the
/// boosters cut it without scissors. A cut rope goes to the end of its siblings, so that the first rope is one still
/// to cut.
class BlockRope : public Component {
public:
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    bool isCut = false;
    Handle<RopeMaterialPropertyBlock> ropeMaterialPropertyBlock;

    /// Scissors were let go: when they are of its colour the rope draws them over and is cut after their flight.
    void Cut(Scissors* scissors);
    /// Cut at once, for the boosters; its tied block loses a rope whether or not this one was cut already.
    void CutWithoutScissor();

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ScissorsArrived(Scissors& scissors);
    void Colour();
};
