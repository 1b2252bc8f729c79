#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

class BaseBlock;

/// Puts one level on the board. This holds the event that hands the level's blocks to the block manager; loading
/// the level itself, and the loader's other events, arrive with level loading.
class LevelLoader : public Component {
public:
    /// Every block of the placed level, parents before their children.
    static inline Event<std::vector<BaseBlock*>> sendLevelBaseBlocksDataEvent;
};
