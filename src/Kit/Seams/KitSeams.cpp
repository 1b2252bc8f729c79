/*
 * Answers from stored preferences, where an absent flag counts as 0.
 */
#include "Kit/Seams/KitSeams.h"

#include "Platform/Storage/Preferences.h"

namespace KitSeams {

bool AdsRemoved() {
    return Preferences::GetInt("REMOVE_ADS", 0) == 1 || Preferences::GetInt("REMOVE_ADS_TIME", 0) == 1;
}

}  // namespace KitSeams
