#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Features/SeasonPass/SeasonPassRewards.h"
#include "Platform/Core/Fields.h"

class DataCursor;

/// One reward as the season table writes it: its icon by the name of its file under assets/Icons/.
struct SeasonPassRewardEntry {
    RewardType rewardType = RewardType::Coins;
    std::string rewardIcon;
    int rewardValue = 0;
    bool isTimed = false;
    std::vector<SeasonPassRewardEntry> chestRewards;
    int goldenKeysPerTier = 0;
    NAMED_FIELDS(SeasonPassRewardEntry, rewardType, rewardIcon, rewardValue, isTimed, chestRewards, goldenKeysPerTier)
};

/// The season's tiers: entry t of each track is the reward of tier t, and the free entry also says how many keys
/// lead from tier t to the next (assets/Data/SeasonPassData.json). The controller, the screen and every row share
/// one table.
class SeasonPassData {
public:
    /// The tiers the screen is laid out for: 0 to 29, with chests at 9, 19 and 29.
    static constexpr int kScreenTiers = 30;

    int numberOfRewards = 29;
    std::vector<SeasonPassRewards> seasonPassRewardsFree;
    std::vector<SeasonPassRewards> seasonPassRewardsGold;

    int TierCount() const { return int(seasonPassRewardsFree.size()); }
    /// Keys that lead from `tier` to the next: the last tier's count past the end of the table; 1 when it is empty.
    int KeysNeeded(int tier) const;

    /// The shipped table, read and checked once.
    static const SeasonPassData& Shipped();
    /// Reads and checks a table; every fault names the file and the field, and a faulty table gives no tiers, so the
    /// season shows nothing rather than rewards that cannot be paid.
    static SeasonPassData Load(std::string_view relativePath);
    /// Builds a table from authored entries (the loader's second half, also used by tests).
    static SeasonPassData FromEntries(const std::vector<SeasonPassRewardEntry>& free,
                                      const std::vector<SeasonPassRewardEntry>& gold);
    /// The faults of an authored table, against `root`; none when it can be paid as written.
    static bool Check(const DataCursor& root, const std::vector<SeasonPassRewardEntry>& free,
                      const std::vector<SeasonPassRewardEntry>& gold);
};

/// Rewards carry their icon as a sprite, which stands for one icon name for the run: equal icons are the same
/// pointer, and the views draw the icon from its name.
namespace RewardIcons {
const Sprite* For(std::string_view name);
/// The name of an icon from For; empty for none.
std::string NameOf(const Sprite* icon);
/// The icon that a reward of this type shows when it has none of its own (gifts read back from their file).
std::string_view DefaultFor(RewardType type);
}  // namespace RewardIcons
