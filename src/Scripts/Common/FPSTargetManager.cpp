/*
 * Sets the engine's target frame rate once, on creation.
 */
#include "Scripts/Common/FPSTargetManager.h"

#include "Platform/Core/Time.h"

void FPSTargetManager::OnCreate() { Time::SetTargetFrameRate(kTargetFrameRate); }
