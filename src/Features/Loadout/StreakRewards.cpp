#include "Features/Loadout/StreakRewards.h"

#include <algorithm>

#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"

const StreakData* StreakRewards::For(int streak) const {
    if (streak < 1 || _streakRewardData.empty()) return nullptr;
    return &_streakRewardData[size_t(std::min(streak, int(_streakRewardData.size())) - 1)];
}

const Sprite* StreakRewards::IconOf(const StreakData& data) const {
    if (data.Icon.empty()) return nullptr;
    auto found = _icons.find(data.Icon);
    if (found == _icons.end())
        found = _icons.emplace(data.Icon, Sprite::Load("Icons/" + data.Icon + ".svg", 256, 256)).first;
    return &found->second;
}

const StreakRewards& StreakRewards::Shipped() {
    static const StreakRewards rewards = [] {
        StreakRewards table;
        const DataDocument document = DataDocument::LoadAsset("Data/StreakRewards.json");
        if (document.IsValid()) ReadData(document.Root(), table);
        for (const auto& fault : document.Faults()) Log::Error("{}", fault);
        return table;
    }();
    return rewards;
}
