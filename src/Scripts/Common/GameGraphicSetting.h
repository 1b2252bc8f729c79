#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Camera;

/// Turns the scene's post-processing (the camera's edge pass) off on devices with less than 6 GB of memory, where
/// it costs more frame time than it is worth.
class GameGraphicSetting : public Component {
public:
    static constexpr int kPostProcessingMinMemoryMB = 6000;

    Handle<Camera> _mainCamera;
    /// The camera whose edge pass is the scene's post-processing.
    Handle<Camera> postProcessingVolumn;

protected:
    void OnCreate() override;
};
