/*
 * Passes the music and sound switches on through EventManager. OnCreate subscribes the two Enable
 * methods, OnStart schedules one delayed call that sends the saved values through those same
 * methods, and OnDestroy unsubscribes.
 */
#include "Scripts/Common/GameSettingManager.h"

#include "Kit/Events/AppEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"

void GameSettingManager::OnCreate() {
    EventManager::OnEnableBackgroundMusicEvent += {this, &GameSettingManager::EnableBackgroundMusic};
    EventManager::OnEnableGameSoundEvent += {this, &GameSettingManager::EnableGameSound};
    // Keeps the node across scene loads, so the subscriptions last as well.
    SceneManager::Survive(node());
}

void GameSettingManager::OnStart() {
    Tween::DelayedCall(
        *this, kApplyDelaySeconds, [this] { ApplySavedSwitches(); }, true);
}

// Each removal names the same object and method as its subscription in OnCreate; keep the pairs in
// step, or an event could still call a destroyed object.
void GameSettingManager::OnDestroy() {
    EventManager::OnEnableBackgroundMusicEvent -= {this, &GameSettingManager::EnableBackgroundMusic};
    EventManager::OnEnableGameSoundEvent -= {this, &GameSettingManager::EnableGameSound};
}

void GameSettingManager::ApplySavedSwitches() {
    const GameSetting& settings = gameSetting ? *gameSetting : SharedAssets::GameSettings();
    EnableBackgroundMusic(settings.IsTurnOnBackgroundMusic());
    EnableGameSound(settings.IsTurnOnSound());
}

void GameSettingManager::EnableBackgroundMusic(bool isEnable) { EventManager::DoFireOnEnableBackgroundMusic(isEnable); }

void GameSettingManager::EnableGameSound(bool isEnable) { EventManager::DoFireOnEnableGameSound(isEnable); }
