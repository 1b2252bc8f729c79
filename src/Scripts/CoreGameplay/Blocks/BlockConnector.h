#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BlockServiceLocator;

/// Couples a block to its paired block: when the pair starts a drag this block is let loose, and when the pair
/// stops this block goes still and snaps to the grid.
class BlockConnector : public Component {
public:
    Handle<BlockServiceLocator> blockServiceLocator;
    /// The paired block's object.
    Handle<Node> pairBlock;

    /// A block named by InstanceId starts (true) or stops (false) a drag.
    void MoveInPair(int instanceId, bool isMove);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int _pairBlockInstanceId = 0;
};
