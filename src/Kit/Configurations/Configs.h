#pragma once

#include "Kit/Configurations/AppConfig.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Configurations/PelmoraConfig.h"
#include "Kit/Configurations/ViewConfig.h"

/// The configuration assets, for every feature to read: `Configs::GameConfigs->TimeAdded`. Each is the shared
/// instance of the resource "Configs/" + the field's name, filled in by ConfigsInjector, which the first scene
/// creates before anything reads them; until then each is null.
struct Configs {
    static inline AppConfig* AppConfigs = nullptr;
    static inline GameConfig* GameConfigs = nullptr;
    static inline ViewConfig* ViewConfigs = nullptr;
    static inline PelmoraConfig* plmConfig = nullptr;
};
