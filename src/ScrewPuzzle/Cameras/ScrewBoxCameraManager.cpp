/*
 * Stores the camera in the observer at once, if one is set, then raises the camera event after a
 * short real-time wait.
 */
#include "ScrewPuzzle/Cameras/ScrewBoxCameraManager.h"

#include "Platform/Render/Camera.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraObserver.h"

void ScrewBoxCameraManager::OnCreate() {
    if (screwBoxCameraObserver) screwBoxCameraObserver->ScrewBoxCamera = screwBoxCamera;
    Routines::Start(*this, Publish());
}

Routine ScrewBoxCameraManager::Publish() {
    auto wait = RealSeconds(kPublishDelaySeconds);
    co_await wait;
    setCameraEvent.Invoke(screwBoxCamera.Get());
}
