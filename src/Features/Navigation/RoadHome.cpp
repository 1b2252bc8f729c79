#include "Features/Navigation/RoadHome.h"

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace {

// The road outlives the view and the scene that started it.
Tracked& Owner() {
    static Tracked owner;
    return owner;
}

bool underWay = false;

void StopBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->StopShowingBanner();
}

Routine UnloadGame() {
    StopBanner();
    auto wait = Seconds(RoadHome::kUnloadDelaySeconds);
    co_await wait;
    const AsyncOperation unloading = SceneManager::Unload(GameConstants::GAME_SCENE);
    auto unloaded = Until([unloading] { return unloading.IsDone(); });
    co_await unloaded;
    // A replay waiting for lives or the loadout belonged to the level just left.
    GamePersistentVariable::isPendingReplay = false;
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireShowViewEvent({Views::GameMenu});
    EventManager::DoFireShowAllCurrencies();
    underWay = false;
}

}  // namespace

namespace RoadHome {

void ReturnToMenu() {
    if (underWay) return;
    underWay = true;
    StopBanner();
    if (Scene* menu = SceneManager::ByName(GameConstants::MENU_SCENE)) SceneManager::SetActive(*menu);
    Routines::Start(Owner(), UnloadGame());
}

bool IsUnderWay() { return underWay; }

}  // namespace RoadHome
