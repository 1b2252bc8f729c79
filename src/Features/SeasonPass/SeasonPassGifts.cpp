#include "Features/SeasonPass/SeasonPassGifts.h"

#include <algorithm>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace {
// Rewards hold chests of rewards, never deeper; anything nested further is not a file the game wrote.
constexpr int kDeepestNesting = 8;

void Write(DataWriter to, const SeasonPassRewards& reward) {
    to.Member("rewardType").Set(int(reward.rewardType));
    to.Member("rewardValue").Set(reward.rewardValue);
    to.Member("isTimed").Set(reward.isTimed);
    to.Member("goldenKeysPerTier").Set(reward.goldenKeysPerTier);
    DataWriter contents = to.Member("chestRewards");
    contents.MakeArray();
    for (const auto& content : reward.chestRewards) Write(contents.Append(), content);
}

void WriteList(DataWriter to, const std::vector<SeasonPassRewards>& rewards) {
    to.MakeArray();
    for (const auto& reward : rewards) Write(to.Append(), reward);
}

bool Read(const DataCursor& at, SeasonPassRewards& out) {
    if (!at.IsObject()) {
        at.Fault("expected an object");
        return false;
    }
    int type = 0;
    if (!at.Member("rewardType").Get(type)) return false;
    if (type < int(RewardType::Coins) || type > int(RewardType::LoadoutRocket)) {
        at.Member("rewardType").Fault("not a reward type");
        return false;
    }
    out.rewardType = RewardType(type);
    out.rewardIcon = nullptr;
    if (!at.Member("rewardValue").Get(out.rewardValue) || !at.Member("isTimed").Get(out.isTimed)) return false;
    if (auto keys = at.Member("goldenKeysPerTier"); keys.IsPresent() && !keys.Get(out.goldenKeysPerTier)) return false;
    out.chestRewards.clear();
    const DataCursor contents = at.Member("chestRewards");
    if (contents.IsPresent()) {
        if (!contents.IsArray()) return false;
        out.chestRewards.resize(contents.Size());
        for (size_t i = 0; i < contents.Size(); ++i)
            if (!Read(contents.Element(i), out.chestRewards[i])) return false;
    }
    return true;
}

bool ReadList(const DataCursor& at, std::vector<SeasonPassRewards>& out) {
    if (!at.IsArray()) {
        at.Fault("expected an array");
        return false;
    }
    std::vector<SeasonPassRewards> rewards(at.Size());
    for (size_t i = 0; i < rewards.size(); ++i)
        if (!Read(at.Element(i), rewards[i])) return false;
    out = std::move(rewards);
    return true;
}
}  // namespace

void SeasonPassGifts::AddOrMergeReward(std::vector<SeasonPassRewards>& into, const SeasonPassRewards& reward) {
    if (reward.rewardType == RewardType::Chest) return;
    const auto same = std::ranges::find_if(into, [&](const SeasonPassRewards& r) {
        return r.rewardType == reward.rewardType && r.isTimed == reward.isTimed && r.rewardIcon == reward.rewardIcon;
    });
    if (same != into.end())
        same->rewardValue += reward.rewardValue;
    else
        into.push_back(reward);
}

void SeasonPassGifts::MergeRewards(std::vector<SeasonPassRewards>& into,
                                   const std::vector<SeasonPassRewards>& rewards) {
    for (const auto& reward : rewards) {
        if (reward.rewardType == RewardType::Chest) {
            for (const auto& content : reward.chestRewards) AddOrMergeReward(into, content);
        } else {
            AddOrMergeReward(into, reward);
        }
    }
}

std::filesystem::path SeasonPassGifts::Path() { return Assets::DataFolder() / kFileName; }

bool SeasonPassGifts::Save() const {
    DataWriter root;
    root.MakeObject();
    WriteList(root.Member("unclaimedFreeRewards"), free);
    WriteList(root.Member("unclaimedGoldRewards"), gold);
    const bool saved = Files::WriteAtomic(Path(), root.Dump(2));
    if (saved) Log::Info("Season pass rewards saved to: {}", Path().string());
    return saved;
}

bool SeasonPassGifts::Load() {
    const std::optional<std::string> text = Files::Read(Path());
    if (!text) {
        Log::Warning("No saved season pass rewards found at: {}", Path().string());
        return false;
    }
    std::vector<SeasonPassRewards> readFree, readGold;
    bool ok = !JsonNestsDeeperThan(*text, kDeepestNesting);
    if (ok) {
        const DataDocument document = DataDocument::Parse(*text, kFileName);
        ok = document.IsValid() && ReadList(document.Root().Member("unclaimedFreeRewards"), readFree) &&
             ReadList(document.Root().Member("unclaimedGoldRewards"), readGold);
        for (const auto& fault : document.Faults()) Log::Warning("{}", fault);
    }
    if (!ok) {
        Files::KeepAside(Path(), "the season pass gifts cannot be read");
        Log::Warning("No saved season pass rewards found at: {}", Path().string());
        return false;
    }
    free = std::move(readFree);
    gold = std::move(readGold);
    Log::Info("Season pass rewards loaded from: {}", Path().string());
    return true;
}

void SeasonPassGifts::Delete() {
    std::error_code error;
    if (std::filesystem::remove(Path(), error)) Log::Info("Deleted rewards JSON file: {}", Path().string());
}
