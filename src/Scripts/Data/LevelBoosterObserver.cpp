/*
 * Counts booster uses by index and zeroes the counts when the level-loaded event fires.
 */
#include "Scripts/Data/LevelBoosterObserver.h"

#include <algorithm>

#include "Kit/Events/LevelEvents.h"
#include "Platform/Core/Log.h"

void LevelBoosterObserver::UseBooster(int boosterIndex) {
    if (boosterIndex < 0) {
        Log::Warning("A booster use with the index {} was not counted", boosterIndex);
        return;
    }
    // Growing fills the gap with zeros: with four counts, index 5 makes six, and only the last
    // becomes 1.
    if (boosterIndex >= int(boosterQuantitiesUsed.size())) boosterQuantitiesUsed.resize(boosterIndex + 1, 0);
    ++boosterQuantitiesUsed[boosterIndex];
}

void LevelBoosterObserver::StartLevel() { std::fill(boosterQuantitiesUsed.begin(), boosterQuantitiesUsed.end(), 0); }

void LevelBoosterObserver::OnLoaded() { EventManager::OnLevelLoaded += {this, &LevelBoosterObserver::StartLevel}; }
