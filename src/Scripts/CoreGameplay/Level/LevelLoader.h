#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

class BaseBlock;

/// The level scene's loader, which puts one level on the board. These are the static events it raises as a level
/// comes in; the board's colour visuals and the gameplay camera listen to them.
class LevelLoader : public Component {
public:
    /// A level change has begun: the level number is saved, the template not yet asked for.
    static Event<> startLevelEvent;
    /// The level number to show is known.
    static Event<> setLevelNumberEvent;
    static Event<int> setLevelScrewNumberEvent;
    static Event<int> setMultiPhaseLevelScrewNumberEvent;
    /// The new level is in place: the scene transition may end.
    static Event<> showSceneTransitionEvent;
    /// Every block of the new level, parents before their inner blocks.
    static Event<std::vector<BaseBlock*>> sendLevelBaseBlocksDataEvent;
    /// The board's world bounds: right and left x, top and bottom z, at the outer edges of the tiles.
    static Event<float, float, float, float> updateBoundEvent;
    /// The field of view, in degrees, that shows the board.
    static Event<float> setLevelCameraOrthographicSize;
};
