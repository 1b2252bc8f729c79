/*
 * Runs the monthly season: on start it compares the stored start date with the wall clock and, in
 * a new month, turns unclaimed rewards into gifts before clearing the old progress. Between
 * rollovers, won levels add keys and tiers, and claims arriving as hub events are recorded and
 * passed on as further events for payment. Progress lives in Constants, so it outlasts this
 * component; the gifts are held in memory and mirrored to a file. The static getters feed the main
 * menu through hooks that exist while the live instance does.
 */
#include "Features/SeasonPass/SeasonPassController.h"

#include <algorithm>

#include "Features/SeasonPass/SeasonPassData.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Node.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/MainMenu/MenuFeatureSources.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {
Handle<SeasonPassController> instance;

// Lets the static getters run when no controller is alive: they then see a null table and return
// 0.
const SeasonPassData* DataOf(const SeasonPassController* controller) {
    return controller ? controller->seasonPassData : nullptr;
}
}  // namespace

DateTime SeasonStart(DateTime now) { return DateTime::FromCivil(now.Year(), now.Month(), 1); }

// The month's length varies, so the last day is counted from the 1st. For 10 February 2024,
// DaysInMonth gives 29, the 1st plus 28 days is 29 February, and 86,399 seconds more make it
// 23:59:59.
DateTime SeasonEnd(DateTime now) {
    const DateTime lastDay = SeasonStart(now).AddDays(now.DaysInMonth() - 1);
    return lastDay.AddSeconds(23 * 3600 + 59 * 60 + 59);
}

SeasonPassController* SeasonPassController::Instance() { return instance.Get(); }

// A start level of -1 switches the season pass off, and needs its own test because every ordinary
// level would pass the comparison with -1.
bool SeasonPassController::IsUnlocked() {
    const int start = RemoteConfig::seasonPassStartLevel;
    return start != -1 && UserData::CurrentLevel() >= start;
}

void SeasonPassController::OnCreate() {
    // A duplicate leaves before it touches the menu hooks, so the first controller keeps serving
    // them.
    if (instance && instance.Get() != this) {
        Destroy(node());
        return;
    }
    instance = this;
    if (!seasonPassData) seasonPassData = &SeasonPassData::Shipped();
    MenuFeatureSources::redeemableSeasonPassRewards = [] { return GetRedeemableRewardCount(); };
    MenuFeatureSources::seasonPassTierProgress = [] { return GetTierProgressCount(); };
}

void SeasonPassController::OnDestroy() {
    // A duplicate being destroyed also comes through here and must not clear the live controller's
    // handle and hooks.
    if (instance.Get() != this) return;
    instance = nullptr;
    MenuFeatureSources::redeemableSeasonPassRewards = nullptr;
    MenuFeatureSources::seasonPassTierProgress = nullptr;
}

void SeasonPassController::OnEnable() {
    EventManager::OnLevelComplete += {this, &SeasonPassController::OnLevelComplete};
    EventManager::OnRequestSeasonPassReward += {this, &SeasonPassController::GetFreeSeasonPassReward};
    EventManager::OnRequestGoldSeasonPassReward += {this, &SeasonPassController::GetGoldSeasonPassReward};
    EventManager::OnGetRewardsList += {this, &SeasonPassController::GetRewardsList};
    EventManager::OnGetGoldRewardsList += {this, &SeasonPassController::GetGoldRewardsList};
    EventManager::OnClaimUnclaimedGifts += {this, &SeasonPassController::ForgetGifts};
}

// Mirrors OnEnable pair for pair. A subscription added there needs its removal here, or the hub
// would keep a handler for a disabled controller.
void SeasonPassController::OnDisable() {
    EventManager::OnLevelComplete -= {this, &SeasonPassController::OnLevelComplete};
    EventManager::OnRequestSeasonPassReward -= {this, &SeasonPassController::GetFreeSeasonPassReward};
    EventManager::OnRequestGoldSeasonPassReward -= {this, &SeasonPassController::GetGoldSeasonPassReward};
    EventManager::OnGetRewardsList -= {this, &SeasonPassController::GetRewardsList};
    EventManager::OnGetGoldRewardsList -= {this, &SeasonPassController::GetGoldRewardsList};
    EventManager::OnClaimUnclaimedGifts -= {this, &SeasonPassController::ForgetGifts};
}

// The popup has paid them: the next season's gifts must not include them again.
void SeasonPassController::ForgetGifts() { _gifts = {}; }

void SeasonPassController::OnStart() {
    // Before the season check: the first run of a new month still plays with the old season's lives.
    ApplyGoldBenefits();
    // The rollover goes first because it merges old gifts with new ones itself; the load after it
    // then fills the list only if it is still empty.
    StartSeasonPass();
    LoadGiftsIfNeeded();
}

void SeasonPassController::ApplyGoldBenefits() const {
    if (!Configs::GameConfigs) return;
    const int lives = Constants::GoldSeasonPassActivated() ? kGoldLives : kStandardLives;
    Configs::GameConfigs->InitialLives = lives;
    Configs::GameConfigs->OutOfLivesBuyValue = lives;
}

// The gifts wait in the file across launches until the popup pays them.
void SeasonPassController::LoadGiftsIfNeeded() {
    // Load replaces both lists, so it must not run over gifts already in memory.
    if (Constants::UnclaimedGiftsAvailable() && _gifts.Empty()) _gifts.Load();
}

void SeasonPassController::StartSeasonPass() {
    const DateTime now = Time::Wall();
    const DateTime start = Constants::SeasonPassStartDate();
    // A default DateTime means that no season was ever stored, which goes straight to the reset.
    // With a stored start of 1 March, 15 March is the same month and 20 February is earlier, so
    // both return; 2 April begins a new season.
    if (start != DateTime{}) {
        const bool sameMonth = start.Year() == now.Year() && start.Month() == now.Month();
        // A clock set back before the season began is not a new season: changing on it would hand out the start
        // tier again and again as the clock went back and forth.
        if (sameMonth || now < start) return;
    }
    // Must run before the flag is set below, since it reads that flag to recognise the very first
    // season. The dates and the flag are stored even while the pass is locked, when the reset
    // itself does nothing.
    ResetSeasonPassCall();
    Constants::SetSeasonPassStartDate(SeasonStart(now));
    Constants::SetSeasonPassEndDate(SeasonEnd(now));
    Constants::SetIsFirstSeasonPass(true);
}

void SeasonPassController::ResetSeasonPassCall() {
    if (!IsUnlocked()) return;
    // Despite its name, the flag is true once a season has been started. False marks the very
    // first one, which has no earlier season to collect from, so it is only set here.
    if (!Constants::IsFirstSeasonPass()) {
        Constants::SetIsFirstSeasonPass(true);
        return;
    }
    // The reset first: the popup reads at once whether the old season left gifts.
    FullResetSeasonPass();
    EventManager::DoFireShowViewEvent({Views::SeasonPassReset});
}

void SeasonPassController::FullResetSeasonPass() {
    // Has to come first: it reads the tier count, the gold state and the claim marks that the
    // following lines clear.
    GiveUnclaimedGifts();
    Constants::ResetSeasonPassPrefs();
    Constants::SetSeasonPassKeysCollected(0);
    Constants::SetGoldSeasonPassActivated(false);
    // Claim marks are stored per tier, so the table's length decides how many are cleared; without
    // a table none are.
    const int tiers = seasonPassData ? seasonPassData->TierCount() : 0;
    for (int t = 0; t < tiers; ++t) {
        Constants::SetFreeSeasonPassRewardClaimed(t, false);
        Constants::SetGoldSeasonPassRewardClaimed(t, false);
    }
    EventManager::DoFireUpdateMainMenuEvent();
}

void SeasonPassController::GiveUnclaimedGifts() {
    if (!seasonPassData) return;
    // Gifts of an earlier season that were never collected stay: a second rollover adds to them.
    LoadGiftsIfNeeded();
    const int reached = Constants::SeasonPassTiersCompleted();
    const bool gold = Constants::GoldSeasonPassActivated();
    const auto& goldTrack = seasonPassData->seasonPassRewardsGold;
    std::vector<SeasonPassRewards> free, golden;
    // Reached is a count, not an index: 3 means tiers 0, 1 and 2. It can grow past the end of the
    // table, hence the second bound.
    for (int t = 0; t < seasonPassData->TierCount() && t < reached; ++t) {
        if (!Constants::IsFreeSeasonPassRewardClaimed(t))
            free.push_back(seasonPassData->seasonPassRewardsFree[size_t(t)]);
        if (gold && t < int(goldTrack.size()) && !Constants::IsGoldSeasonPassRewardClaimed(t))
            golden.push_back(goldTrack[size_t(t)]);
    }
    // Merging opens chests and adds up equal rewards, so the gift lists can be shorter or longer
    // than the tiers they came from.
    SeasonPassGifts::MergeRewards(_gifts.free, free);
    SeasonPassGifts::MergeRewards(_gifts.gold, golden);
    if (!_gifts.Empty()) Constants::SetUnclaimedGiftsAvailable(true);
    _gifts.Save();
}

void SeasonPassController::OnLevelComplete() {
    if (!IsUnlocked()) return;
    // The level counter moves on only after this event, so the current level is the one just won.
    const auto difficulty = CommonUtil::GetLevelDifficulty(UserData::CurrentLevel());
    int keys = Constants::SeasonPassKeysCollected();
    // Difficulties 0, 1 and 2 earn 1, 2 and 3 keys; a value outside that range earns none, though
    // the rest of the method still runs.
    if (int(difficulty) >= 0 && int(difficulty) <= 2) keys += int(difficulty) + 1;
    const int tier = Constants::SeasonPassTiersCompleted();
    const int needed = seasonPassData ? seasonPassData->KeysNeeded(tier) : 1;
    // With 4 keys held, a win worth 3 and 5 needed, 7 reaches the tier and 2 remain. Past the last
    // tier KeysNeeded repeats the last count, so tiers go on rising and readers must bound them by
    // TierCount.
    if (keys >= needed) {
        keys -= needed;  // the surplus carries over, but one win reaches one tier at most
        Constants::SetSeasonPassTiersCompleted(tier + 1);
        Constants::SetTierCompletedAnimation(true);
    }
    Constants::SetSeasonPassKeysCollected(keys);
    Constants::SetShowKeyAnimation(true);
    EventManager::DoFireShowKeyAnimation();
}

void SeasonPassController::GetFreeSeasonPassReward(int tier) { Claim(tier, false); }
void SeasonPassController::GetGoldSeasonPassReward(int tier) { Claim(tier, true); }

// Both tracks share this path: refuse a repeat, check that the tier exists, record the claim, then
// send the reward out. A chest travels as its list of contents, any other reward as its type,
// value and timed flag.
void SeasonPassController::Claim(int tier, bool gold) {
    if (gold ? Constants::IsGoldSeasonPassRewardClaimed(tier) : Constants::IsFreeSeasonPassRewardClaimed(tier)) {
        Log::Info("Reward for tier {} has already been claimed.", tier);
        return;
    }
    // The empty-vector alternative makes the whole expression a temporary, so this is a copy of
    // the track. The reference keeps it alive until the method returns, which the reward reference
    // taken from it below relies on.
    const auto& track = seasonPassData
                            ? (gold ? seasonPassData->seasonPassRewardsGold : seasonPassData->seasonPassRewardsFree)
                            : std::vector<SeasonPassRewards>{};
    if (tier < 0 || tier >= int(track.size())) return;  // no such reward: nothing to record or pay
    // Recorded before the event goes out, so a handler that asks for the same tier again is turned
    // away, and a payment still pending belongs to a claim already stored.
    if (gold)
        Constants::SetGoldSeasonPassRewardClaimed(tier, true);
    else
        Constants::SetFreeSeasonPassRewardClaimed(tier, true);
    const SeasonPassRewards& reward = track[size_t(tier)];
    if (reward.rewardType == RewardType::Chest)
        EventManager::DoFireChestRewarded(reward.chestRewards, reward.rewardIcon);
    else
        EventManager::DoFireGiveSeasonPassReward(reward.rewardType, reward.rewardValue, reward.isTimed,
                                                 reward.rewardIcon);
}

void SeasonPassController::CompleteTier() {
    EventManager::DoFireUpdateMainMenuEvent();
    Constants::SetSeasonPassTiersCompleted(Constants::SeasonPassTiersCompleted() + 1);
}

// Counts rewards, not tiers: two reached tiers with nothing claimed give 2 without the gold track
// and 4 with it.
int SeasonPassController::GetRedeemableRewardCount() {
    const SeasonPassData* data = DataOf(Instance());
    if (!data) return 0;
    const int n = std::min(Constants::SeasonPassTiersCompleted(), data->TierCount());
    const bool gold = Constants::GoldSeasonPassActivated();
    int count = 0;
    for (int t = 0; t < n; ++t) {
        if (!Constants::IsFreeSeasonPassRewardClaimed(t)) ++count;
        if (gold && t < int(data->seasonPassRewardsGold.size()) && !Constants::IsGoldSeasonPassRewardClaimed(t))
            ++count;
    }
    return count;
}

float SeasonPassController::GetTierProgressCount() {
    const SeasonPassData* data = DataOf(Instance());
    if (!data) return 0;
    // KeysNeeded returns at least 1, even for an empty table, so the division is always defined.
    return float(Constants::SeasonPassKeysCollected()) / float(data->KeysNeeded(Constants::SeasonPassTiersCompleted()));
}
