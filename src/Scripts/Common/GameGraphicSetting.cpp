/*
 * Compares the device's memory with a threshold once, on creation, and at or above it changes
 * nothing.
 */
#include "Scripts/Common/GameGraphicSetting.h"

#include "Platform/Render/Camera.h"
#include "Platform/Services/Device.h"

void GameGraphicSetting::OnCreate() {
    if (Device::SystemMemoryMB() >= kPostProcessingMinMemoryMB) return;
    if (Camera* camera = postProcessingVolumn.Get()) camera->edgePass = false;
}
