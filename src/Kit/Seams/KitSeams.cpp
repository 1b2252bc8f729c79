#include "Kit/Seams/KitSeams.h"

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Services/Device.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Utility/DataUtility.h"

namespace KitSeams {

bool AdsRemoved() {
    return Preferences::GetInt("REMOVE_ADS", 0) == 1 || Preferences::GetInt("REMOVE_ADS_TIME", 0) == 1;
}

int CurrentLevel() { return DataUtility::Load(GameConstants::CURRENT_LEVEL, 1); }

bool IsInternetAvailable() { return Device::IsOnline(); }

void InitializeUtility() {}

}  // namespace KitSeams
