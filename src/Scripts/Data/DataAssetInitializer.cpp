#include "Scripts/Data/DataAssetInitializer.h"

#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"

void DataAssetInitializer::OnCreate() {
    (currentLevel ? *currentLevel : SharedAssets::CurrentLevel()).Load();
    (userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared()).Load();
    // The settings load finishes before it returns, so the views hear of it before the canvas size; a load that
    // failed (and said so) leaves them with the settings they had, unannounced.
    if ((gameSetting ? *gameSetting : SharedAssets::GameSettings()).LoadAsync()) gameSettingLoadedEvent.Invoke();
    getCachedCanvasSizeEvent.Invoke();
}
