#pragma once

#include "Platform/Core/Handle.h"

class Camera;

/// The box camera, for components that need it after it was announced.
class ScrewBoxCameraObserver {
public:
    Handle<Camera> ScrewBoxCamera;

    /// The one that every component shares.
    static ScrewBoxCameraObserver& Shared() {
        static ScrewBoxCameraObserver observer;
        return observer;
    }
};
