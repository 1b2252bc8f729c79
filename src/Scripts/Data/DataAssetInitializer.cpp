#include "Scripts/Data/DataAssetInitializer.h"

#include "Platform/Core/Log.h"
#include "Scripts/Data/UserResourcesObserver.h"

void DataAssetInitializer::OnCreate() {
    if (loadCurrentLevel) loadCurrentLevel();
    (userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared()).Load();
    // The settings load finishes before it returns, so the views hear of it before the canvas size.
    if (loadGameSetting) {
        const FinishedTask<> loaded = loadGameSetting();
        if (loaded.IsFaulted())
            Log::Error("The game settings did not load: {}", loaded.Failure());
        else
            gameSettingLoadedEvent.Invoke();
    }
    getCachedCanvasSizeEvent.Invoke();
}
