/*
 * Applies the frame rate, sleep and current-level settings when the component starts, and
 * publishes the component through Instance.
 */
#include "Scripts/Ads/Helper/GameController.h"

#include "Platform/Core/Time.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Scripts/Ads/Helper/Segment/SegmentController.h"
#include "Scripts/Data/UserData.h"

void GameController::OnStart() {
    Instance = this;
    SceneManager::Survive(node());
    Init();
}

void GameController::OnDestroy() {
    // A later component may have taken over Instance, so only its present holder clears it.
    if (Instance == this) Instance = nullptr;
}

void GameController::Init() {
    Time::SetTargetFrameRate(kFrameRate);
    UserData::SetCurrentLevelPlay(UserData::CurrentLevel());
    Device::SetSleepTimeout(Device::kNeverSleep);
}

void GameController::InitLoadScene() {
    if (segmentController) segmentController->Init();
}
