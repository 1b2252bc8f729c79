#pragma once

#include "Platform/Scene/Component.h"

class Node;

/// Where thrown parts go: emptied at every level start. One lives for the run.
class LevelGarbageBin : public Component {
public:
    static LevelGarbageBin* Instance();
    /// The bin's node, or nullptr when there is none.
    static Node* GarbageBin();

    void EmptyGarbageBin();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
