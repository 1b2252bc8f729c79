/*
 * Turns the season's JSON table into the rewards the game works with. Loading goes through three
 * stages: the text is read into authored entries that hold icon names, the entries are checked as
 * a whole, and they are converted into rewards that hold icon pointers. A fault at any stage is
 * logged and yields a table without tiers. The icon registry at the end gives each name one
 * lasting address, which is what lets other code compare icons by pointer.
 */
#include "Features/SeasonPass/SeasonPassData.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/UI/Sprite.h"

namespace {
struct AuthoredTable {
    int numberOfRewards = 29;
    std::vector<SeasonPassRewardEntry> seasonPassRewardsFree;
    std::vector<SeasonPassRewardEntry> seasonPassRewardsGold;
    NAMED_FIELDS(AuthoredTable, numberOfRewards, seasonPassRewardsFree, seasonPassRewardsGold)
};

// Calls itself for a chest's contents. An empty icon name becomes a null pointer here, because For
// would otherwise register an icon under the empty name.
SeasonPassRewards Convert(const SeasonPassRewardEntry& entry) {
    SeasonPassRewards reward;
    reward.rewardType = entry.rewardType;
    reward.rewardIcon = entry.rewardIcon.empty() ? nullptr : RewardIcons::For(entry.rewardIcon);
    reward.rewardValue = entry.rewardValue;
    reward.isTimed = entry.isTimed;
    reward.goldenKeysPerTier = entry.goldenKeysPerTier;
    for (const auto& content : entry.chestRewards) reward.chestRewards.push_back(Convert(content));
    return reward;
}

bool TimedAllowed(RewardType type) {
    // Only the loadout's boosters run for a time; lives are minutes whatever the flag says.
    return type == RewardType::LoadoutTime || type == RewardType::LoadoutRocket || type == RewardType::Lives;
}

// Collects faults instead of stopping at the first, so an author sees them together. The flag
// inChest is set for a chest's contents and makes a nested chest a fault.
bool CheckReward(const DataCursor& at, const SeasonPassRewardEntry& entry, bool inChest) {
    bool ok = true;
    auto fault = [&](std::string_view field, std::string_view message) {
        at.Member(field).Fault(message);
        ok = false;
    };
    if (entry.rewardType == RewardType::Chest) {
        if (inChest) fault("rewardType", "a chest cannot hold another chest");
        if (entry.chestRewards.empty()) fault("chestRewards", "a chest must hold at least one reward");
        const DataCursor contents = at.Member("chestRewards");
        for (size_t i = 0; i < entry.chestRewards.size(); ++i)
            ok = CheckReward(contents.Element(i), entry.chestRewards[i], true) && ok;
        // A chest returns here, so its own value, timed flag and icon are not checked; what it
        // pays is its contents.
        return ok;
    }
    if (!entry.chestRewards.empty()) fault("chestRewards", "only a chest holds rewards");
    if (entry.rewardValue < 1) fault("rewardValue", "must be at least 1");
    if (entry.isTimed && !TimedAllowed(entry.rewardType)) fault("isTimed", "only loadout boosters can be timed");
    if (entry.rewardIcon.empty()) fault("rewardIcon", "every reward needs an icon");
    return ok;
}
}  // namespace

// With 30 tiers, tier 30 or above reads entry 29 and a negative tier reads entry 0. The empty
// table must return first, since clamp's upper bound would be -1, below its lower one.
int SeasonPassData::KeysNeeded(int tier) const {
    if (seasonPassRewardsFree.empty()) return 1;
    const size_t index = size_t(std::clamp(tier, 0, TierCount() - 1));
    return std::max(1, seasonPassRewardsFree[index].goldenKeysPerTier);
}

bool SeasonPassData::Check(const DataCursor& root, const std::vector<SeasonPassRewardEntry>& free,
                           const std::vector<SeasonPassRewardEntry>& gold) {
    bool ok = true;
    if (free.empty()) {
        root.Member("seasonPassRewardsFree").Fault("a season needs at least one tier");
        ok = false;
    }
    if (gold.size() != free.size()) {
        root.Member("seasonPassRewardsGold")
            .Fault(fmt::format("needs one reward for each of the {} free tiers", free.size()));
        ok = false;
    }
    const DataCursor freeAt = root.Member("seasonPassRewardsFree");
    for (size_t t = 0; t < free.size(); ++t) {
        // The call stands before "&& ok" on purpose: the other way round, one fault would skip the
        // check of every later tier. Key counts are checked on the free track alone, as KeysNeeded
        // reads them there.
        ok = CheckReward(freeAt.Element(t), free[t], false) && ok;
        if (free[t].goldenKeysPerTier < 1) {
            freeAt.Element(t).Member("goldenKeysPerTier").Fault("must be at least 1");
            ok = false;
        }
    }
    const DataCursor goldAt = root.Member("seasonPassRewardsGold");
    for (size_t t = 0; t < gold.size(); ++t) ok = CheckReward(goldAt.Element(t), gold[t], false) && ok;
    return ok;
}

SeasonPassData SeasonPassData::FromEntries(const std::vector<SeasonPassRewardEntry>& free,
                                           const std::vector<SeasonPassRewardEntry>& gold) {
    SeasonPassData data;
    for (const auto& entry : free) data.seasonPassRewardsFree.push_back(Convert(entry));
    for (const auto& entry : gold) data.seasonPassRewardsGold.push_back(Convert(entry));
    return data;
}

SeasonPassData SeasonPassData::Load(std::string_view relativePath) {
    const DataDocument document = DataDocument::LoadAsset(relativePath);
    AuthoredTable table;
    bool ok = document.IsValid() && ReadData(document.Root(), table);
    // Runs even when ReadData failed, as long as the document parsed, so field faults and rule
    // faults are logged in one go.
    if (document.IsValid()) ok = Check(document.Root(), table.seasonPassRewardsFree, table.seasonPassRewardsGold) && ok;
    for (const auto& fault : document.Faults()) Log::Error("{}", fault);
    if (!ok) return {};
    SeasonPassData data = FromEntries(table.seasonPassRewardsFree, table.seasonPassRewardsGold);
    // FromEntries knows only the two tracks and leaves this at its default, so it is copied
    // separately.
    data.numberOfRewards = table.numberOfRewards;
    return data;
}

const SeasonPassData& SeasonPassData::Shipped() {
    // Loaded at the first call and kept for the run, including an empty result after a fault.
    // Controllers can therefore hold its address.
    static const SeasonPassData data = Load("Data/SeasonPassData.json");
    return data;
}

namespace RewardIcons {
namespace {
// A map keeps its elements in place as others are added, so pointers handed out by For stay valid.
// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, Sprite, std::less<>>& Table() {
    static std::map<std::string, Sprite, std::less<>> table;
    return table;
}
}  // namespace

// The first request for a name adds a blank Sprite; later ones return the same address. The name
// is not checked against any file.
const Sprite* For(std::string_view name) {
    auto& table = Table();
    auto found = table.find(name);
    if (found == table.end()) found = table.emplace(std::string(name), Sprite{}).first;
    return &found->second;
}

// Searches by address, not by content, so a null or foreign pointer gives an empty name.
std::string NameOf(const Sprite* icon) {
    for (const auto& [name, sprite] : Table())
        if (&sprite == icon) return name;
    return {};
}

std::string_view DefaultFor(RewardType type) {
    switch (type) {
        case RewardType::Coins: return "coin";
        case RewardType::Freeze: return "snowflake";
        case RewardType::Hammer: return "hammer";
        case RewardType::Magnet: return "magnet";
        case RewardType::Lives: return "heart";
        case RewardType::Rocket: return "rocket";
        case RewardType::Chest: return "chest";
        case RewardType::GoldenTicket: return "ticket";
        case RewardType::LoadoutTime: return "clock";
        case RewardType::LoadoutRocket: return "rocket";
    }
    // Reached only by a value outside the enum, such as one cast from an unchecked number.
    return "gift";
}
}  // namespace RewardIcons
