#pragma once

#include "Features/Rocket/ShapeData.h"
#include "Platform/Core/Handle.h"
#include "Platform/Render/Ray.h"
#include "Platform/Scene/Component.h"

class BlockSplit;
struct Finger;

/// One cell of a block as the rocket's target: a mark with a collider on the layer "Target", hidden until the rocket
/// mode shows it. A finger that comes down on it (off the interface) picks it, and the block's split sends the
/// rocket.
class BlockTile : public Component {
public:
    /// The layer of the marks, which only the picking ray looks at.
    static constexpr const char* kLayer = "Target";

    /// The cell in the block's own grid.
    GridOffset GridPos{0};
    Handle<BlockSplit> blockSplit;
    /// The ray of the latest finger press.
    Ray ray;
    bool canBeTarget = true;

    /// A loadout rocket is sent here from `startPos`: the mark shows and the block's split takes it.
    void PotentialTargetForPreLevelRocket(Vec3 startPos);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerDown(const Finger& finger);
    BlockSplit* FindSplit();
};
