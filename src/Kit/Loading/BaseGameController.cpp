#include "Kit/Loading/BaseGameController.h"

#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Seams/KitSeams.h"
#include "Kit/UIView/UIViewController.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"

void BaseGameController::OnStart() {
    Time::SetScale(1);
    isFirstTime = Preferences::GetInt(FirstTimeStringKey, 0) == 0;
    Preferences::SetInt(FirstTimeStringKey, kFirstTimeMark);
    Time::SetTargetFrameRate(kTargetFrameRate);
    KitSeams::InitializeUtility();
    if (UIViewController) UIViewController->Show({});
    LoadHomeView();
    if (RemoteConfig::requireInternetAvailability) EventManager::DoFireStartConnectionUpdateEvent();
}

void BaseGameController::LoadHomeView() {
    EventManager::DoFireShowViewEvent({Views::GameMenu});
    if (KitSeams::CurrentLevel() >= RemoteConfig::menuStartLevel) return;
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireHideAllCurrencies();
    LoadGameScene();
}

void BaseGameController::LoadGameScene() { SceneManager::Load(std::string(KitSeams::kGameScene), LoadMode::Additive); }

void BaseGameController::ReloadGameScene() { Routines::Start(*this, ReloadGameSceneRoutine()); }

Routine BaseGameController::ReloadGameSceneRoutine() {
    const AsyncOperation unloading = SceneManager::Unload(KitSeams::kGameScene);
    while (!unloading.IsDone()) {
        auto frame = NextFrame();
        co_await frame;
    }
    const AsyncOperation loading = SceneManager::Load(std::string(KitSeams::kGameScene), LoadMode::Additive);
    while (!loading.IsDone()) {
        auto frame = NextFrame();
        co_await frame;
    }
}
