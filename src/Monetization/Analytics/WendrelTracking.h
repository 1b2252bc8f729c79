#pragma once

#include <string_view>

#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class LevelBoosterObserver;

/// The partner firm's events: level wins and losses with the level's booster uses, and each booster used.
class WendrelTracking {
public:
    static void TrackLevelFirstWin(int level, const LevelBoosterObserver& observer);
    static void TrackLevelWin(int level, const LevelBoosterObserver& observer);
    static void TrackLevelLose(int level, float progress, const LevelBoosterObserver& observer,
                               std::string_view reason);
    static void TrackBoosterUsage(GameEnum::BoosterType boosterType);
};

/// Forwards every coin, life and booster earned or spent to the attribution service as a game-data event.
class CurrencyTrackingController : public Component {
public:
    /// Writes a summary of each earning and spending to the game log.
    bool debugLogs = false;

    void OnAssetEarn(GameEnum::AssetType asset, int amount, std::string source, std::string type);
    void OnAssetSpend(GameEnum::AssetType asset, int amount, std::string source, std::string type);
    void OnBoosterEarn(GameEnum::BoosterType booster, std::string source);
    void OnBoosterUse(GameEnum::BoosterType booster, std::string source);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Forward(std::string_view event, std::string_view title, GameEnum::AssetType asset, int amount,
                 const std::string& source, const std::string& type);
};
