#pragma once

// The tuning records that a segment of players would receive as JSON values of remote keys. The field names are the
// JSON member names. Nothing in the game reads these records; they stand for the kit's own screens, some of which
// (skill boosters, the IQ bonus, stands) this game does not have.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Fields.h"

/// Where a suggestion to buy is made.
enum class TypePlaceSugget { StartLevel = 0, EndLevel = 1, OnPopup = 2 };

/// One reward of a chest or a challenge: what it gives and how much.
struct RewardItemConfig {
    std::string type;
    int amount = 0;
    NAMED_FIELDS(RewardItemConfig, type, amount)
};

/// A feature's window of activity: which app versions and levels see it, between which dates, and whether an advert
/// multiplies its reward.
struct FuncOnlineConfig {
    int version = 0;
    /// The oldest app version that takes this configuration.
    int version_accept = 0;
    bool is_active = false;
    /// Hours of the day between which the feature shows.
    int time_start = 0;
    int time_end = 0;
    int level_unlock = 0;
    /// Seconds to wait before showing it again.
    int time_delay_show = 0;
    /// The window's first and last moments as ticks, and the same as readable text.
    int64_t start_date = 0;
    int64_t end_date = 0;
    std::string str_start_date;
    std::string str_end_date;
    bool is_video_x_reward = false;
    int num_x_reward = 0;

    bool IsActive() const { return is_active; }

    NAMED_FIELDS(FuncOnlineConfig, version, version_accept, is_active, time_start, time_end, level_unlock,
                 time_delay_show, start_date, end_date, str_start_date, str_end_date, is_video_x_reward, num_x_reward)
};

// The core game -----------------------------------------------------------------------------------------------------

/// The price and advert rules of one booster.
struct BootsData {
    int unlockLevel = 0;
    int price = 0;
    int packAmount = 0;
    /// How strong one use is (seconds added, items removed ...).
    float workValue = 0;
    bool isOnVideoBuy = false;
    int numItemAddBuyVideo = 0;
    /// At most this many adverts a day for it, with this many seconds between them.
    int cappingWatchVideoBuy = 0;
    int spacingWatchVideoBuy = 0;
    NAMED_FIELDS(BootsData, unlockLevel, price, packAmount, workValue, isOnVideoBuy, numItemAddBuyVideo,
                 cappingWatchVideoBuy, spacingWatchVideoBuy)
};

struct CoreGameConfig {
    static constexpr std::string_view kTypeName = "CoreGameConfig";
    static constexpr int kBoosters = 8;

    struct LoadGameConfig {
        bool isComeHomeWhenEndLevel = false;
        /// The scene opened first on a normal start and on the first start after installing.
        int typeSenceFirstOnOpenGame = 0;
        int typeSenceFirstOnInstall = 0;
        NAMED_FIELDS(LoadGameConfig, isComeHomeWhenEndLevel, typeSenceFirstOnOpenGame, typeSenceFirstOnInstall)
    };
    struct LevelConfig {
        int bonusIQ1Star = 0;
        int bonusIQ2Star = 0;
        int bonusIQ3Star = 0;
        int coinEndLevel = 0;
        NAMED_FIELDS(LevelConfig, bonusIQ1Star, bonusIQ2Star, bonusIQ3Star, coinEndLevel)
    };
    struct HealthConfig {
        /// Seconds for one life to come back.
        int timeReFillHealth = 0;
        int priceCoinReFillHeath = 0;
        bool isAddHealthVideo = false;
        int addHeathVideo = 0;
        NAMED_FIELDS(HealthConfig, timeReFillHealth, priceCoinReFillHeath, isAddHealthVideo, addHeathVideo)
    };
    struct DailyLoginConfig {
        int unlockLevel = 0;
        bool is_video_x_reward = false;
        int num_x_reward = 0;
        NAMED_FIELDS(DailyLoginConfig, unlockLevel, is_video_x_reward, num_x_reward)
    };
    struct StarChestConfig {
        int unlockLevel = 0;
        /// Stars that fill the chest.
        int startRequirement = 0;
        std::vector<RewardItemConfig> rewards;
        bool is_video_x_reward = false;
        int num_x_reward = 0;
        NAMED_FIELDS(StarChestConfig, unlockLevel, startRequirement, rewards, is_video_x_reward, num_x_reward)
    };
    struct LevelChestConfig {
        int unlockLevel = 0;
        /// Levels between two chests.
        int levelSpacing = 0;
        std::vector<RewardItemConfig> rewards;
        bool is_video_x_reward = false;
        int num_x_reward = 0;
        NAMED_FIELDS(LevelChestConfig, unlockLevel, levelSpacing, rewards, is_video_x_reward, num_x_reward)
    };
    struct RateConfig {
        bool isActive = false;
        int levelStartShow = 0;
        int levelMaxShow = 0;
        NAMED_FIELDS(RateConfig, isActive, levelStartShow, levelMaxShow)
    };

    LoadGameConfig loadGameConfig;
    LevelConfig levelConfig;
    HealthConfig healthConfig;
    /// One entry per booster of the kit's game.
    std::vector<BootsData> bootsConfig = std::vector<BootsData>(kBoosters);
    DailyLoginConfig dailyLoginConfig;
    StarChestConfig starChestConfig;
    LevelChestConfig levelChestConfig;
    RateConfig rateConfig;

    NAMED_FIELDS(CoreGameConfig, loadGameConfig, levelConfig, healthConfig, bootsConfig, dailyLoginConfig,
                 starChestConfig, levelChestConfig, rateConfig)
};

// Revive -------------------------------------------------------------------------------------------------------------

struct ReviveDataConfig {
    static constexpr std::string_view kTypeName = "ReviveDataConfig";

    /// What a revive for coins costs and gives.
    struct ReviveCostData {
        int numCoinReviveAddTime = 0;
        int numCoinReviveOutSpace = 0;
        int lightningRewardAmount = 0;
        int timeAddedRevive = 0;
        NAMED_FIELDS(ReviveCostData, numCoinReviveAddTime, numCoinReviveOutSpace, lightningRewardAmount,
                     timeAddedRevive)
    };

    bool isOnVideoRevive = false;
    int timeAddedReviveVideo = 0;
    int cappingWatchVideoRevive = 0;
    int spacingWatchVideoRevive = 0;
    ReviveCostData reviveData;

    NAMED_FIELDS(ReviveDataConfig, isOnVideoRevive, timeAddedReviveVideo, cappingWatchVideoRevive,
                 spacingWatchVideoRevive, reviveData)
};

// Adverts ------------------------------------------------------------------------------------------------------------

struct AdsDataConfig {
    static constexpr std::string_view kTypeName = "AdsDataConfig";

    /// What every kind of advert has: the first level that sees it.
    struct PlacementConfig {
        int minimumLevel = 0;
    };
    struct BannerConfig : PlacementConfig {
        NAMED_FIELDS(BannerConfig, minimumLevel)
    };
    struct InterstitialConfig : PlacementConfig {
        /// Seconds between two interstitials.
        int minimumInterval = 0;
        bool showAfterDefeat = false;
        bool showAfterQuit = false;
        bool showOnAppResume = false;
        /// Seconds in the background after which a return shows one.
        int appResumedThreshold = 0;
        bool showBeforeLevel = false;
        NAMED_FIELDS(InterstitialConfig, minimumLevel, minimumInterval, showAfterDefeat, showAfterQuit, showOnAppResume,
                     appResumedThreshold, showBeforeLevel)
    };
    struct RewardedConfig : PlacementConfig {
        bool isRewardedGetMoreLivesEnabled = false;
        bool isRewardedStoreEnabled = false;
        bool limitRVStoreEnabled = false;
        int maximumRVStorePerDay = 0;
        int amountRV = 0;
        NAMED_FIELDS(RewardedConfig, minimumLevel, isRewardedGetMoreLivesEnabled, isRewardedStoreEnabled,
                     limitRVStoreEnabled, maximumRVStorePerDay, amountRV)
    };

    BannerConfig banner;
    InterstitialConfig interstitials;
    RewardedConfig reward;

    NAMED_FIELDS(AdsDataConfig, banner, interstitials, reward)
};

// Offers -------------------------------------------------------------------------------------------------------------

struct SaleConfig {
    static constexpr std::string_view kTypeName = "SaleConfig";

    FuncOnlineConfig beginerPack;
    FuncOnlineConfig removeAdsPack;
    FuncOnlineConfig bigRemoveAdsPack;
    FuncOnlineConfig pickOneChoicePack;
    FuncOnlineConfig saleCoinPack;
    FuncOnlineConfig weeklySalePack;
    FuncOnlineConfig dailyOfferPack;
    FuncOnlineConfig itemSalePack;
    FuncOnlineConfig coinSalePack;
    FuncOnlineConfig noelSalePack;

    NAMED_FIELDS(SaleConfig, beginerPack, removeAdsPack, bigRemoveAdsPack, pickOneChoicePack, saleCoinPack,
                 weeklySalePack, dailyOfferPack, itemSalePack, coinSalePack, noelSalePack)
};

struct SaleVideoConfig {
    static constexpr std::string_view kTypeName = "SaleVideoConfig";

    FuncOnlineConfig videoGirl;
    FuncOnlineConfig xCoinWinLevel;

    NAMED_FIELDS(SaleVideoConfig, videoGirl, xCoinWinLevel)
};

// Challenges ---------------------------------------------------------------------------------------------------------

/// How likely a challenge is to put a number of items on the board.
struct ItemSpawnWeight {
    int numItemSpawn = 0;
    float weight = 0;
    NAMED_FIELDS(ItemSpawnWeight, numItemSpawn, weight)
};

/// A challenge: its window, its rewards and how many of its items a level holds.
struct ChallengeConfigData : FuncOnlineConfig {
    std::vector<RewardItemConfig> rewards;
    std::vector<ItemSpawnWeight> percentSpawnItems;
    /// A free parameter that each challenge reads in its own way.
    std::string parmaExtral;
    /// Seconds that one round of the challenge lasts.
    int timeLife = 0;

    /// A number of items drawn by weight: a draw in [0, total weight] falls to the first entry whose running weight
    /// passes it; a draw of the total itself, to the first entry. 0 without entries.
    int GetNumItemSpawn() const;

    NAMED_FIELDS(ChallengeConfigData, version, version_accept, is_active, time_start, time_end, level_unlock,
                 time_delay_show, start_date, end_date, str_start_date, str_end_date, is_video_x_reward, num_x_reward,
                 rewards, percentSpawnItems, parmaExtral, timeLife)
};

struct ChallengeConfig {
    static constexpr std::string_view kTypeName = "ChallengeConfig";

    ChallengeConfigData weeklyChallenge;
    ChallengeConfigData coinChallenge;
    ChallengeConfigData diamodChallenge;
    ChallengeConfigData royalPass;
    ChallengeConfigData raceSpaceChallenge;

    NAMED_FIELDS(ChallengeConfig, weeklyChallenge, coinChallenge, diamodChallenge, royalPass, raceSpaceChallenge)
};

// Players and notifications ------------------------------------------------------------------------------------------

struct SkillUserConfig {
    static constexpr std::string_view kTypeName = "SkillUserConfig";
    bool isActive = false;
    int level_start = 0;
    NAMED_FIELDS(SkillUserConfig, isActive, level_start)
};

struct NotificationConfig {
    static constexpr std::string_view kTypeName = "NotificationConfig";
    bool isActive = false;
    /// Seconds away after which a notification calls the player back.
    int comeBackSeconds = 0;
    NAMED_FIELDS(NotificationConfig, isActive, comeBackSeconds)
};

// Suggestions to buy -------------------------------------------------------------------------------------------------

struct SuggetBuyerInGameConfig {
    static constexpr std::string_view kTypeName = "SuggetBuyerInGameConfig";

    /// When suggestions are made at one place, and of what.
    struct SuggetPlaceConfig {
        bool is_active = false;
        int level_unlock = 0;
        /// The packs or items suggested, by id.
        std::vector<std::string> suggets;
        int space_level_show_sugget = 0;
        int num_sugget_in_day = 0;
        NAMED_FIELDS(SuggetPlaceConfig, is_active, level_unlock, suggets, space_level_show_sugget, num_sugget_in_day)
    };

    SuggetPlaceConfig suggetStartLevel;
    SuggetPlaceConfig suggetEndLevel;
    SuggetPlaceConfig suggetOnPopup;

    /// The configuration of `type`'s place: on a popup, at a level's end, else at its start.
    const SuggetPlaceConfig& GetConfigType(TypePlaceSugget type) const;

    NAMED_FIELDS(SuggetBuyerInGameConfig, suggetStartLevel, suggetEndLevel, suggetOnPopup)
};

struct SuggetBuyItemConfig {
    static constexpr std::string_view kTypeName = "SuggetBuyItemConfig";
    int amountItem = 0;
    bool isHasBuyVideo = false;
    bool isHasBuyCoin = false;
    int percentDiscount = 0;
    NAMED_FIELDS(SuggetBuyItemConfig, amountItem, isHasBuyVideo, isHasBuyCoin, percentDiscount)
};
