#pragma once

#include <string>
#include <vector>

#include "Kit/Configurations/ValueRange.h"
#include "Kit/Market/InAppItemData.h"
#include "Kit/Market/SpecialOfferItemData.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Math.h"

/// The game's tuning: economy, revives, gates, haptics, lives. The values here are what a new asset starts with; the
/// shipped ones are in assets/Configs/GameConfigs.json. One instance is shared for the run, and a few features write
/// into it (the season pass raises the lives while its gold track runs), so every reader sees the latest values.
struct GameConfig {
    int BankUnlockLevel = 0;      // the piggy bank shows from this level on
    int MinimumCashRequired = 0;  // the bank opens from this many coins
    int MaxCashLimit = 0;         // and holds at most this many
    ValueRange BankPayOutAmount;
    int coinsOnLevelComplete = 0;        // doubled by a rewarded advert
    Vec3 blockSize{1.98f, 1.98f, 1.5f};  // local scale of a top-level block
    int MarketFreeCoinsRewardTime = 0;   // seconds between the market's free coins
    int AdCoinMultiplierRewardTime = 0;
    int AdCoinsMultiplierDefaultValue = 10;
    std::vector<Casual::Market::InAppItemData> MarketItemsData;
    std::vector<Casual::Market::SpecialOfferItemData>
        SpecialOfferItemDatas;  // the special offers, in the order they take turns
    int AddExtraTime = 200;     // coin cost of the first revive in a level
    int gateFailContinueCost = 900;
    int TimeAdded = 20;              // seconds a revive gives back to the level timer
    int BombTimeAdded = 20;          // seconds a revive adds to each timing bomb
    int reviveCostAddAmount = 1000;  // each revive in a level costs this much more than the one before
    float GateMovementTime = 0.25f;  // a gate's crush and restore; the lowering takes half
    float GateRestoreTimeDelay = 0.25f;
    float BlockLoweringHeight = 1.5f;  // how far a crushing gate goes down
    float hapticDelay = 0.1f;          // seconds between the haptic beats of a leaving block
    int hapticsBeats = 3;
    std::vector<std::string> arrowMats;  // the rocket arrow's material by arrow size (size 1 first)
    float GateSwichTime = 0.35f;         // a metal gate's switch
    int RewardedVideoCoins = 250;
    int RefreshLives = 700;                // coin price of a lives refill
    float TimeRewardedForTimeBooster = 5;  // seconds per time booster of the pre-level loadout
    int MaxStreakCount = 5;
    int AdBreakCoinsAmount = 5;
    float AdBreakInterDelay = 1.5f;  // seconds before the ad break's interstitial
    int NumberOfRewards = 29;
    int SeasonPassCost = 1000;
    int GoldenTicketsPerEasyLevel = 1;
    int GoldenTicketsPerHardLevel = 2;
    int GoldenTicketsPerVeryHardLevel = 3;
    double InitialLives = 0;  // the lives maximum
    int OutOfLivesCost = 600;
    int OutOfLivesBuyValue = 5;  // lives a refill bought with coins gives

    /// A configuration without lives would end every game at once, so the lives maximum must be authored.
    /// An offer without a time would go on and off sale every second: the list is refused, and no offer is shown.
    void CheckLoaded(const DataCursor& root) const {
        if (InitialLives < 1) root.Member("InitialLives").Fault("the lives maximum must be at least 1");
        for (size_t index = 0; index < SpecialOfferItemDatas.size(); ++index)
            if (!(SpecialOfferItemDatas[index].Time > 0))
                root.Member("SpecialOfferItemDatas").Element(index).Member("Time").Fault("must be above 0 seconds");
    }

    NAMED_FIELDS(GameConfig, BankUnlockLevel, MinimumCashRequired, MaxCashLimit, BankPayOutAmount, coinsOnLevelComplete,
                 blockSize, MarketFreeCoinsRewardTime, AdCoinMultiplierRewardTime, AdCoinsMultiplierDefaultValue,
                 MarketItemsData, SpecialOfferItemDatas, AddExtraTime, gateFailContinueCost, TimeAdded, BombTimeAdded,
                 reviveCostAddAmount, GateMovementTime, GateRestoreTimeDelay, BlockLoweringHeight, hapticDelay,
                 hapticsBeats, arrowMats, GateSwichTime, RewardedVideoCoins, RefreshLives, TimeRewardedForTimeBooster,
                 MaxStreakCount, AdBreakCoinsAmount, AdBreakInterDelay, NumberOfRewards, SeasonPassCost,
                 GoldenTicketsPerEasyLevel, GoldenTicketsPerHardLevel, GoldenTicketsPerVeryHardLevel, InitialLives,
                 OutOfLivesCost, OutOfLivesBuyValue)
};
