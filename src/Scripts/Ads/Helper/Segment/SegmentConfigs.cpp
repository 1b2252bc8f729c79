/*
 * Holds the two lookups of the tuning records that need code: a weighted draw and a choice by
 * place.
 */
#include "Scripts/Ads/Helper/Segment/SegmentConfigs.h"

#include "Platform/Core/Random.h"

int ChallengeConfigData::GetNumItemSpawn() const {
    if (percentSpawnItems.empty()) return 0;
    float total = 0;
    for (const auto& item : percentSpawnItems) total += item.weight;
    const float draw = Random::Range(0.f, total);
    float running = 0;
    for (const auto& item : percentSpawnItems) {
        running += item.weight;
        // With weights 1 and 3, a draw of 0.5 gives the first entry and 2 the second. The strict
        // comparison keeps an entry of weight 0 from being picked here.
        if (running > draw) return item.numItemSpawn;
    }
    return percentSpawnItems.front().numItemSpawn;
}

const SuggetBuyerInGameConfig::SuggetPlaceConfig& SuggetBuyerInGameConfig::GetConfigType(TypePlaceSugget type) const {
    switch (type) {
        case TypePlaceSugget::OnPopup: return suggetOnPopup;
        case TypePlaceSugget::EndLevel: return suggetEndLevel;
        default: return suggetStartLevel;
    }
}
