#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/CoreGameplay/Blocks/BlockProperty.h"

class BaseBlock;

/// Aim marks laid over a block's cells, a copy of `aimTargetPrefab` on each cell its shape fills.
class AimTarget : public Component {
public:
    Handle<BaseBlock> baseBlock;
    BlockProperty blockProperty;
    Template aimTargetPrefab;
    std::vector<Handle<Node>> allTargets;
    std::vector<int> emptyTileIndexes;

    /// Lays a fresh set of marks, one per filled cell of the block's footprint, two units apart.
    void SetAimTarget();
    /// Removes every mark at once.
    void ClearTargets();

protected:
    void OnCreate() override;
};
