/*
 * Keeps the rewards a past season left unclaimed, in one list for each track, and stores them as
 * JSON. Rewards are copied into plain records for writing and back after reading; the records
 * carry no icon, so loaded gifts come back without one. Merging flattens chests and adds up equal
 * rewards before they are saved. A file is accepted whole or not at all: the lists in memory
 * change only after both have been read.
 */
#include "Features/SeasonPass/SeasonPassGifts.h"

#include <algorithm>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace {
// Rewards hold chests of rewards, never deeper; anything nested further is not a file the game wrote.
constexpr int kDeepestNesting = 8;

// Writes a reward and, by calling itself, the contents of a chest. The array is written even when
// empty, so a plain reward has the same shape as a chest.
void Write(DataWriter to, const SeasonPassRewardsSerializable& reward) {
    to.Member("rewardType").Set(reward.rewardType);
    to.Member("rewardValue").Set(reward.rewardValue);
    to.Member("isTimed").Set(reward.isTimed);
    to.Member("goldenKeysPerTier").Set(reward.goldenKeysPerTier);
    DataWriter contents = to.Member("chestRewards");
    contents.MakeArray();
    for (const auto& content : reward.chestRewards) Write(contents.Append(), content);
}

void WriteList(DataWriter to, const std::vector<SeasonPassRewardsSerializable>& rewards) {
    to.MakeArray();
    for (const auto& reward : rewards) Write(to.Append(), reward);
}

// Type, value and timed flag are required; keys per tier and contents may be absent. After a
// failure the output can be half filled, so callers must discard it.
bool Read(const DataCursor& at, SeasonPassRewardsSerializable& out) {
    if (!at.IsObject()) {
        at.Fault("expected an object");
        return false;
    }
    if (!at.Member("rewardType").Get(out.rewardType)) return false;
    // Checked while still an int, because ToRewards later casts it to the enum without looking. A
    // type added after LoadoutRocket needs this upper bound moved.
    if (out.rewardType < int(RewardType::Coins) || out.rewardType > int(RewardType::LoadoutRocket)) {
        at.Member("rewardType").Fault("not a reward type");
        return false;
    }
    if (!at.Member("rewardValue").Get(out.rewardValue) || !at.Member("isTimed").Get(out.isTimed)) return false;
    if (auto keys = at.Member("goldenKeysPerTier"); keys.IsPresent() && !keys.Get(out.goldenKeysPerTier)) return false;
    out.chestRewards.clear();
    const DataCursor contents = at.Member("chestRewards");
    if (contents.IsPresent()) {
        if (!contents.IsArray()) return false;
        out.chestRewards.resize(contents.Size());
        // Goes one level deeper for each nested chest; the depth limit in FromJson keeps this
        // recursion short.
        for (size_t i = 0; i < contents.Size(); ++i)
            if (!Read(contents.Element(i), out.chestRewards[i])) return false;
    }
    return true;
}

// One bad entry fails the whole list, so no reward is silently dropped from an otherwise good
// file.
bool ReadList(const DataCursor& at, std::vector<SeasonPassRewardsSerializable>& out) {
    if (!at.IsArray()) {
        at.Fault("expected an array");
        return false;
    }
    out.resize(at.Size());
    for (size_t i = 0; i < out.size(); ++i)
        if (!Read(at.Element(i), out[i])) return false;
    return true;
}

// Works in a loop with From: this converts a list, From converts one reward and calls back here
// for its contents. ToRewards does the same in the other direction.
std::vector<SeasonPassRewardsSerializable> ToRecords(const std::vector<SeasonPassRewards>& rewards) {
    std::vector<SeasonPassRewardsSerializable> records;
    records.reserve(rewards.size());
    for (const auto& reward : rewards) records.push_back(SeasonPassRewardsSerializable::From(reward));
    return records;
}

std::vector<SeasonPassRewards> ToRewards(const std::vector<SeasonPassRewardsSerializable>& records) {
    std::vector<SeasonPassRewards> rewards;
    rewards.reserve(records.size());
    for (const auto& record : records) rewards.push_back(record.ToRewards());
    return rewards;
}
}  // namespace

SeasonPassRewardsSerializable SeasonPassRewardsSerializable::From(const SeasonPassRewards& reward) {
    // The values are matched by position, so they must follow the order in which the record
    // declares its fields.
    SeasonPassRewardsSerializable record{
        int(reward.rewardType), reward.rewardValue, reward.isTimed, reward.goldenKeysPerTier, {}};
    record.chestRewards = ToRecords(reward.chestRewards);
    return record;
}

SeasonPassRewards SeasonPassRewardsSerializable::ToRewards() const {
    SeasonPassRewards reward;
    reward.rewardType = RewardType(rewardType);
    reward.rewardValue = rewardValue;
    reward.isTimed = isTimed;
    reward.goldenKeysPerTier = goldenKeysPerTier;
    // The leading :: is needed: inside this method the plain name would find the member itself,
    // which takes no list.
    reward.chestRewards = ::ToRewards(chestRewards);
    return reward;
}

std::string SeasonPassRewardsListWrapper::ToJson() const {
    DataWriter root;
    root.MakeObject();
    WriteList(root.Member("unclaimedFreeRewards"), unclaimedFreeRewards);
    WriteList(root.Member("unclaimedGoldRewards"), unclaimedGoldRewards);
    return root.Dump(2);
}

std::optional<SeasonPassRewardsListWrapper> SeasonPassRewardsListWrapper::FromJson(const std::string& text,
                                                                                   const char* source) {
    // Tested on the raw text, before parsing. A reward inside a chest needs six levels: root
    // object, list, chest, its contents, the reward and that reward's own empty array, which
    // leaves room under the limit of 8.
    if (JsonNestsDeeperThan(text, kDeepestNesting)) return std::nullopt;
    const DataDocument document = DataDocument::Parse(text, source);
    SeasonPassRewardsListWrapper wrapper;
    const bool ok = document.IsValid() &&
                    ReadList(document.Root().Member("unclaimedFreeRewards"), wrapper.unclaimedFreeRewards) &&
                    ReadList(document.Root().Member("unclaimedGoldRewards"), wrapper.unclaimedGoldRewards);
    for (const auto& fault : document.Faults()) Log::Warning("{}", fault);
    if (!ok) return std::nullopt;
    return wrapper;
}

void SeasonPassGifts::AddOrMergeReward(std::vector<SeasonPassRewards>& into, const SeasonPassRewards& reward) {
    // A chest cannot be summed by value, so MergeRewards opens it first. A chest found inside
    // another chest is skipped here.
    if (reward.rewardType == RewardType::Chest) return;
    const auto same = std::ranges::find_if(into, [&](const SeasonPassRewards& r) {
        // The icon is compared by pointer, which works because RewardIcons gives equal names the
        // same address. Timed and untimed rewards of one type stay apart, as their values cannot
        // be added.
        return r.rewardType == reward.rewardType && r.isTimed == reward.isTimed && r.rewardIcon == reward.rewardIcon;
    });
    if (same != into.end())
        same->rewardValue += reward.rewardValue;
    else
        into.push_back(reward);
}

// Opens chests one level deep. A list holding 100 coins that meets a chest of 50 coins and 1
// hammer ends with 150 coins, if the icons match, and 1 hammer.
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

// Writes both tracks in full each time, so gifts from an earlier season must be loaded and merged
// beforehand or they would be replaced.
bool SeasonPassGifts::Save() const {
    const SeasonPassRewardsListWrapper wrapper{ToRecords(free), ToRecords(gold)};
    const bool saved = Files::WriteAtomic(Path(), wrapper.ToJson());
    if (saved) Log::Info("Season pass rewards saved to: {}", Path().string());
    return saved;
}

bool SeasonPassGifts::Load() {
    const std::optional<std::string> text = Files::Read(Path());
    if (!text) {
        Log::Warning("No saved season pass rewards found at: {}", Path().string());
        return false;
    }
    const std::optional<SeasonPassRewardsListWrapper> wrapper =
        SeasonPassRewardsListWrapper::FromJson(*text, kFileName);
    if (!wrapper) {
        // The next Save writes to this same path, so the unreadable file is handed to KeepAside
        // first.
        Files::KeepAside(Path(), "the season pass gifts cannot be read");
        Log::Warning("No saved season pass rewards found at: {}", Path().string());
        return false;
    }
    // Replaces the lists rather than adding to them. On each failure path above, they keep what
    // they held.
    free = ToRewards(wrapper->unclaimedFreeRewards);
    gold = ToRewards(wrapper->unclaimedGoldRewards);
    Log::Info("Season pass rewards loaded from: {}", Path().string());
    return true;
}

void SeasonPassGifts::Delete() {
    // With an error code, remove reports failure instead of throwing, and a file that is already
    // gone simply returns false. The lists in memory are not touched.
    std::error_code error;
    if (std::filesystem::remove(Path(), error)) Log::Info("Deleted rewards JSON file: {}", Path().string());
}
