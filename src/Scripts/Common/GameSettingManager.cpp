#include "Scripts/Common/GameSettingManager.h"

#include "Kit/Events/AppEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"

void GameSettingManager::OnCreate() {
    EventManager::OnEnableBackgroundMusicEvent += {this, &GameSettingManager::EnableBackgroundMusic};
    EventManager::OnEnableGameSoundEvent += {this, &GameSettingManager::EnableGameSound};
    SceneManager::Survive(node());
}

void GameSettingManager::OnStart() {
    Tween::DelayedCall(
        *this, kApplyDelaySeconds, [this] { ApplySavedSwitches(); }, true);
}

void GameSettingManager::OnDestroy() {
    EventManager::OnEnableBackgroundMusicEvent -= {this, &GameSettingManager::EnableBackgroundMusic};
    EventManager::OnEnableGameSoundEvent -= {this, &GameSettingManager::EnableGameSound};
}

void GameSettingManager::ApplySavedSwitches() {
    if (isTurnOnBackgroundMusic) EnableBackgroundMusic(isTurnOnBackgroundMusic());
    if (isTurnOnSound) EnableGameSound(isTurnOnSound());
}

void GameSettingManager::EnableBackgroundMusic(bool isEnable) { EventManager::DoFireOnEnableBackgroundMusic(isEnable); }

void GameSettingManager::EnableGameSound(bool isEnable) { EventManager::DoFireOnEnableGameSound(isEnable); }
