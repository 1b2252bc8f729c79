#pragma once

#include "Platform/Core/Handle.h"

class Camera;

/// The box camera, for components that need it after it was announced.
class ScrewBoxCameraObserver {
public:
    Handle<Camera> ScrewBoxCamera;
};
