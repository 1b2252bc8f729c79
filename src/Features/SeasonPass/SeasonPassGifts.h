#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Features/SeasonPass/SeasonPassRewards.h"

/// A reward as the gifts file holds it: the type as its number and no icon, which is the running game's.
struct SeasonPassRewardsSerializable {
    int rewardType = int(RewardType::Coins);
    int rewardValue = 0;
    bool isTimed = false;
    int goldenKeysPerTier = 0;
    std::vector<SeasonPassRewardsSerializable> chestRewards;

    static SeasonPassRewardsSerializable From(const SeasonPassRewards& reward);
    SeasonPassRewards ToRewards() const;
    bool operator==(const SeasonPassRewardsSerializable&) const = default;
};

/// The whole gifts file: the free and the gold lists.
struct SeasonPassRewardsListWrapper {
    std::vector<SeasonPassRewardsSerializable> unclaimedFreeRewards;
    std::vector<SeasonPassRewardsSerializable> unclaimedGoldRewards;

    std::string ToJson() const;
    /// The file's record; nothing when it is damaged, with the faults logged under `source`.
    static std::optional<SeasonPassRewardsListWrapper> FromJson(const std::string& text, const char* source);
};

/// The rewards of past seasons that were reached but never claimed, kept until the player collects them in the
/// gifts popup. They live in memory and in "seasonpass_rewards.json" in the data folder, so a relaunch before the
/// popup loses none of them.
class SeasonPassGifts {
public:
    static constexpr const char* kFileName = "seasonpass_rewards.json";

    std::vector<SeasonPassRewards> free;
    std::vector<SeasonPassRewards> gold;

    bool Empty() const { return free.empty() && gold.empty(); }

    /// Adds `rewards` to `into` reward by reward: a chest gives its contents, and an entry of the same type,
    /// timing and icon grows rather than a second one being added.
    static void MergeRewards(std::vector<SeasonPassRewards>& into, const std::vector<SeasonPassRewards>& rewards);
    static void AddOrMergeReward(std::vector<SeasonPassRewards>& into, const SeasonPassRewards& reward);

    static std::filesystem::path Path();
    /// Writes both lists, whole or not at all.
    bool Save() const;
    /// Replaces both lists with the file's; false, with the lists kept, when there is no file or it cannot be read
    /// (a damaged file is kept aside for a look later rather than read in part).
    bool Load();
    /// Removes the file, once its gifts have been paid.
    static void Delete();
};
