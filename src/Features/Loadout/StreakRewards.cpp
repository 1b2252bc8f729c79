/*
 * Answers which reward and picture belong to a win streak, from a table read once from the shipped
 * data file. Loading also checks the table and logs each fault, but the table is used as it was
 * read, so callers must allow for missing entries.
 */
#include "Features/Loadout/StreakRewards.h"

#include <fmt/core.h>

#include <algorithm>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"

namespace {
constexpr std::string_view kFile = "Data/StreakRewards.json";
}  // namespace

const StreakData* StreakRewards::For(int streak) const {
    // Entry 0 belongs to streak 1, and streaks past the end keep the last reward: with 5 entries a
    // streak of 7 gives index 4. A streak of 0 or an empty table gives null.
    if (streak < 1 || _streakRewardData.empty()) return nullptr;
    return &_streakRewardData[size_t(std::min(streak, int(_streakRewardData.size())) - 1)];
}

const Sprite* StreakRewards::IconOf(const StreakData& data) const {
    if (data.Icon.empty()) return nullptr;
    // Each icon is loaded at its first request and then kept by name, so later calls do not load
    // it again. The caller gets a pointer into this store and does not own it.
    auto found = _icons.find(data.Icon);
    if (found == _icons.end())
        found = _icons.emplace(data.Icon, Sprite::Load("Icons/" + data.Icon + ".svg", 256, 256)).first;
    return &found->second;
}

std::vector<std::string> StreakRewards::Check(const StreakRewards& table, int maxStreak, std::string_view file) {
    std::vector<std::string> faults;
    const auto& entries = table._streakRewardData;
    // Too many entries are a fault as well as too few.
    if (int(entries.size()) != maxStreak)
        faults.push_back(fmt::format("{}: _streakRewardData: holds {} entries; streaks 1 to {} need one each", file,
                                     entries.size(), maxStreak));
    for (size_t i = 0; i < entries.size(); ++i) {
        const StreakData& entry = entries[i];
        const std::string field = fmt::format("{}: _streakRewardData[{}]", file, i);
        if (entry.BoosterRewards.empty()) faults.push_back(field + ".BoosterRewards: gives nothing");
        if (entry.Icon.empty() || !Assets::Exists("Icons/" + entry.Icon + ".svg"))
            faults.push_back(fmt::format("{}.Icon: no icon \"{}\"", field, entry.Icon));
        for (size_t j = 0; j < entry.BoosterRewards.size(); ++j) {
            const StreakBoosterInfo& booster = entry.BoosterRewards[j];
            const std::string at = fmt::format("{}.BoosterRewards[{}]", field, j);
            if (booster.BoosterType != GameEnum::BoosterType::LoadoutTime &&
                booster.BoosterType != GameEnum::BoosterType::LoadoutRocket)
                faults.push_back(
                    fmt::format("{}.BoosterType: {} is no loadout booster", at, EnumName(booster.BoosterType)));
            if (booster.BoosterCount < 1) faults.push_back(fmt::format("{}.BoosterCount: must be 1 or more", at));
        }
    }
    return faults;
}

const StreakRewards& StreakRewards::Shipped() {
    // A static local is initialised on the first call only, so the file is read and its faults are
    // logged once.
    static const StreakRewards rewards = [] {
        StreakRewards table;
        const DataDocument document = DataDocument::LoadAsset(kFile);
        // An invalid document leaves the table empty; Check then also reports the missing entries.
        if (document.IsValid()) ReadData(document.Root(), table);
        for (const auto& fault : document.Faults()) Log::Error("{}", fault);
        // Without a loaded configuration the default of GameConfig is used. The value is taken at
        // the first call, so a configuration loaded later does not change the check.
        const int maxStreak = Configs::GameConfigs ? Configs::GameConfigs->MaxStreakCount : GameConfig{}.MaxStreakCount;
        for (const auto& fault : Check(table, maxStreak, kFile)) Log::Error("{}", fault);
        return table;
    }();
    return rewards;
}
