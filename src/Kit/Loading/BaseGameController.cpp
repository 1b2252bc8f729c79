/*
 * Starts the menu scene and decides whether the player stays in the menu or goes on into a level.
 * The game scene is loaded additively, so the menu scene stays loaded beneath it and can reload
 * it.
 */
#include "Kit/Loading/BaseGameController.h"

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/UIView/UIViewController.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Data/UserData.h"

void BaseGameController::OnStart() {
    Time::SetScale(1);
    // Read before the mark is written; the other way round, the stored mark would make this false
    // on every start.
    isFirstTime = Preferences::GetInt(FirstTimeStringKey, 0) == 0;
    Preferences::SetInt(FirstTimeStringKey, kFirstTimeMark);
    Time::SetTargetFrameRate(kTargetFrameRate);
    Utility::Initialize();
    // The controller subscribes to the view events when first shown, so this comes before
    // LoadHomeView fires one.
    if (UIViewController) UIViewController->Show({});
    LoadHomeView();
    if (RemoteConfig::requireInternetAvailability) EventManager::DoFireStartConnectionUpdateEvent();
}

void BaseGameController::LoadHomeView() {
    EventManager::DoFireShowViewEvent({Views::GameMenu});
    // With a menu start level of 5, level 4 goes on into the game scene and level 5 stays in the
    // menu.
    if (UserData::CurrentLevel() >= RemoteConfig::menuStartLevel) return;
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireHideAllCurrencies();
    LoadGameScene();
}

void BaseGameController::LoadGameScene() {
    SceneManager::Load(std::string(GameConstants::GAME_SCENE), LoadMode::Additive);
}

void BaseGameController::ReloadGameScene() { Routines::Start(*this, ReloadGameSceneRoutine()); }

Routine BaseGameController::ReloadGameSceneRoutine() {
    const AsyncOperation unloading = SceneManager::Unload(GameConstants::GAME_SCENE);
    // Waits a frame at a time for the unload to end, so the old and new copies of the scene do not
    // overlap.
    while (!unloading.IsDone()) {
        auto frame = NextFrame();
        co_await frame;
    }
    const AsyncOperation loading = SceneManager::Load(std::string(GameConstants::GAME_SCENE), LoadMode::Additive);
    while (!loading.IsDone()) {
        auto frame = NextFrame();
        co_await frame;
    }
}
