#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Features/DailyReward/DailyReward.h"
#include "Features/SeasonPass/RewardType.h"
#include "Features/SeasonPass/SeasonPassRewards.h"
#include "Kit/ObserverSystem/Event.h"

class Sprite;

/// The hub's events of the meta-game: daily quests, the daily reward, the day timer, the season pass and the spin
/// wheel.
namespace EventManager {

// Daily quest, daily reward and day timer ---------------------------------------------------------------------------

/// That many quest objects were found.
extern Event<int> OnObjectFound;
/// The daily quest's reward was claimed.
extern Event<> OnDailyQuestRewardClaimed;
/// Play the quest progress animation with these icons (by their names).
extern Event<std::vector<std::string>> OnPlayDailyQuestProgressAnim;
/// A day's reward was claimed.
extern Event<DailyReward> OnDailyRewardClaim;
/// A timed reward was claimed.
extern Event<> OnTimeRewardClaim;
/// The time left in the day, as text.
extern Event<std::string> OnUpdateTimer;
/// Query: the time left in the day, as text.
extern Event<std::string()> OnGetTimer;

void DoFireObjectFound(int amount);
void DoFireDailyRewardClaimed();
void DoFirePlayDailyQuestProgressAnim(const std::vector<std::string>& icons);
void DoFireDailyRewardClaim(const DailyReward& reward);
void DoFireTimeRewardClaim();
void DoFireUpdateTimer(const std::string& time);
/// The last handler's text; none while nothing is subscribed.
std::optional<std::string> DoFireGetTimer();

// Season pass -------------------------------------------------------------------------------------------------------

/// Give the free reward of that tier.
extern Event<int> OnRequestSeasonPassReward;
/// Give the gold reward of that tier.
extern Event<int> OnRequestGoldSeasonPassReward;
/// Grant a reward: its type, value, whether it is timed, and its icon.
extern Event<RewardType, int, bool, const Sprite*> OnGiveSeasonPassReward;
/// Grant a chest of rewards, with the chest's icon.
extern Event<std::vector<SeasonPassRewards>, const Sprite*> OnChestRewarded;
/// A season-pass reward was received.
extern Event<> OnSeasonPassRewardReceived;
/// Block (true) or free the claim buttons while a chest is granted.
extern Event<bool> BlockSeasonpassClaimButton;
/// Query: the free rewards of every tier.
extern Event<std::vector<SeasonPassRewards>()> OnGetRewardsList;
/// Query: the gold rewards of every tier.
extern Event<std::vector<SeasonPassRewards>()> OnGetGoldRewardsList;
/// The gold pass was bought.
extern Event<> OnGoldPassPurchased;
/// Open the chest reward screen.
extern Event<> OnOpenChestRewardScreen;
/// Show the panel of a new season.
extern Event<> OnShowNewSeasonPassPanel;
/// Claim every unclaimed gift.
extern Event<> OnClaimUnclaimedGifts;
/// Pop the main menu's play button.
extern Event<> OnPopMainMenuButton;
/// Show the key animation of a completed level.
extern Delegate<void()> ShowKeyAnimation;

void DoFireRequestSeasonPassReward(int tier);
void DoFireRequestGoldSeasonPassReward(int tier);
void DoFireGiveSeasonPassReward(RewardType rewardType, int rewardValue, bool isTimed, const Sprite* rewardIcon);
void DoFireChestRewarded(const std::vector<SeasonPassRewards>& seasonPassRewards, const Sprite* chestIcon);
void DoFireSeasonPassRewardReceived();
void DoFireBlockSeasonpassClaimButton(bool toggleState);
/// The last handler's list; none while nothing is subscribed.
std::optional<std::vector<SeasonPassRewards>> DoFireGetRewardsLift();
std::optional<std::vector<SeasonPassRewards>> DoFireGetGoldRewardsLift();
void DoFireGoldPassPurchased();
void DoFireOpenChestRewardScreen();
void DoFireShowNewSeasonPassPanel();
void DoFireClaimUnclaimedGifts();
void DoFirePopMainMenuButton();
void DoFireShowKeyAnimation();

// Spin wheel --------------------------------------------------------------------------------------------------------

/// A spin started.
extern Event<> OnWheelSpin;
/// The wheel stopped turning.
extern Event<> OnWheelSpinEnd;
/// The spin wheel was closed.
extern Event<> OnWheelSpinClose;

void DoFireWheelSpin();
void DoFireWheelSpinEnd();
void DoFireWheelSpinClose();

}  // namespace EventManager
