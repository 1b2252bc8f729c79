#pragma once

#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class AnalyticsController;
class Node;
class SegmentController;

/// The kit's start-up component for its own scenes: 60 frames a second, a screen that never dims, and the level
/// being played taken from the saved level. Nothing in the game places it.
class GameController : public Component {
public:
    static constexpr int kFrameRate = 60;

    /// The last one started.
    static inline GameController* Instance = nullptr;

    Handle<AnalyticsController> analyticsController;
    Handle<SegmentController> segmentController;
    // Set in the editor; nothing reads them.
    std::string currentScene;
    Handle<Node> openFeatureBox;
    bool isFirstLoadLevel = false;

    void Init();
    /// Initialises the segments from the remote configuration.
    void InitLoadScene();

protected:
    void OnStart() override;
    void OnDestroy() override;
};
