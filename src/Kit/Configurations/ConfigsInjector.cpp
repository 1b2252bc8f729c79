#include "Kit/Configurations/ConfigsInjector.h"

#include "Kit/Configurations/Configs.h"

void ConfigsInjector::LoadConfigs() {
    // Each field from the asset of its own name, in the order Configs declares them.
    Configs::AppConfigs = GetConfigAsset<AppConfig>("AppConfigs");
    Configs::GameConfigs = GetConfigAsset<GameConfig>("GameConfigs");
    Configs::ViewConfigs = GetConfigAsset<ViewConfig>("ViewConfigs");
    Configs::plmConfig = GetConfigAsset<PelmoraConfig>("plmConfig");
}
