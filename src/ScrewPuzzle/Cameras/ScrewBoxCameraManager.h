#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

class Camera;
class ScrewBoxCameraObserver;

/// Publishes the box camera a moment after it wakes, so that the box row, the boxes and their buttons, all awake by
/// then, lay themselves out from it.
class ScrewBoxCameraManager : public Component {
public:
    static constexpr float kPublishDelaySeconds = 0.02f;

    Handle<Camera> screwBoxCamera;
    ScrewBoxCameraObserver* screwBoxCameraObserver = nullptr;

    static inline Event<Camera*> setCameraEvent;

protected:
    void OnCreate() override;

private:
    Routine Publish();
};
