#include "Scripts/Data/DataAssetInitializer.h"

#include "Scripts/Common/GameLanguage.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"

void DataAssetInitializer::OnCreate() {
    (currentLevel ? *currentLevel : SharedAssets::CurrentLevel()).Load();
    (userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared()).Load();
    // The settings load finishes before it returns, so the views hear of it before the canvas size; a load that
    // failed (and said so) leaves them with the settings they had, unannounced.
    GameSetting& settings = gameSetting ? *gameSetting : SharedAssets::GameSettings();
    const bool loaded = settings.LoadAsync();
    // The saved language is in place before any view is built, so no text is ever shown first in English.
    GameLanguage::Apply(settings.CurrentLanguage());
    if (loaded) gameSettingLoadedEvent.Invoke();
    getCachedCanvasSizeEvent.Invoke();
}
