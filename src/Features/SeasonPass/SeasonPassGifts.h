#pragma once

#include <filesystem>
#include <vector>

#include "Features/SeasonPass/SeasonPassRewards.h"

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
