#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Fields.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Data/GameEnum.h"

/// One booster a streak gives before a level.
struct StreakBoosterInfo {
    GameEnum::BoosterType BoosterType = GameEnum::BoosterType::LoadoutTime;
    int BoosterCount = 1;
    NAMED_FIELDS(StreakBoosterInfo, BoosterType, BoosterCount)
};

/// The reward of one streak value: its name, its icon and its boosters.
struct StreakData {
    std::string Name;
    /// The icon's file under assets/Icons/.
    std::string Icon;
    std::vector<StreakBoosterInfo> BoosterRewards;
    NAMED_FIELDS(StreakData, Name, Icon, BoosterRewards)
};

/// What each win streak gives: entry i is the reward of streak i + 1 (assets/Data/StreakRewards.json).
class StreakRewards {
public:
    std::vector<StreakData> _streakRewardData;

    const std::vector<StreakData>& StreakRewardData() const { return _streakRewardData; }
    /// The reward of `streak` (1 up); a streak past the table takes its last entry, and none below 1.
    const StreakData* For(int streak) const;
    /// The icon of an entry, loaded once.
    const Sprite* IconOf(const StreakData& data) const;

    /// What is wrong with a table for streaks 1 to `maxStreak`, each fault naming `file` and the field: an entry per
    /// streak, at least one booster in each, only the loadout's boosters (the grant knows no others), a count above
    /// 0, and an icon that is there.
    static std::vector<std::string> Check(const StreakRewards& table, int maxStreak, std::string_view file);
    /// The shipped table, read and checked once.
    static const StreakRewards& Shipped();

    NAMED_FIELDS(StreakRewards, _streakRewardData)

private:
    mutable std::map<std::string, Sprite, std::less<>> _icons;
};
