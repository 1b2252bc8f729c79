/*
 * Carries the player's choices from the menu into the level. Hub events fill `selectedBoosters`;
 * when a later load transition completes, GiveRewards turns that list and the streak's reward into
 * one sum of seconds and one number of rockets, sends them out and empties the list. The streak
 * runs beside this: a completed level raises it, and a replay or a return home sets it to zero.
 */
#include "Features/Loadout/LoadoutController.h"

#include <algorithm>

#include "Features/Loadout/StreakRewards.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/LoadoutPrefs.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {

using BoosterType = GameEnum::BoosterType;

// Default settings stand in until a config is set; they are static so that the returned reference
// stays valid.
const GameConfig& Config() {
    static const GameConfig defaults;
    return Configs::GameConfigs ? *Configs::GameConfigs : defaults;
}

}  // namespace

void LoadoutController::OnCreate() {
    Init();
    Routines::Every(*this, kInfiniteCheckSeconds, kInfiniteCheckSeconds, [this] { CheckInfiniteBoosters(); });
}

void LoadoutController::Init() {
    selectedBoosters.clear();
    CheckInfiniteBoosters();
}

// The handlers live only while the component is enabled. Several of them answer queries, such as
// whether a booster is selected, so a disabled controller gives no answers and hears no
// selections.
void LoadoutController::OnEnable() {
    EventManager::OnGetLoadoutStatus += {this, &LoadoutController::GetLoadoutStatus};
    EventManager::OnGetStreakStatus += {this, &LoadoutController::GetStreakStatus};
    EventManager::OnSelectLoadoutBooster += {this, &LoadoutController::OnBoosterSelected};
    EventManager::OnDeselectLoadoutBooster += {this, &LoadoutController::OnBoosterDeselected};
    EventManager::OnGetLoadoutBoosterStatus += {this, &LoadoutController::GetBoosterStatus};
    EventManager::OnGetCurrentStreakIcon += {this, &LoadoutController::GetCurrentStreakRewardIcon};
    EventManager::OnLoadTransitionComplete += {this, &LoadoutController::OnLoadTransitionComplete};
    EventManager::OnLevelComplete += {this, &LoadoutController::OnLevelComplete};
    EventManager::OnReplayLevel += {this, &LoadoutController::OnLevelRetry};
    EventManager::OnGotoHome += {this, &LoadoutController::OnGotoHome};
    EventManager::OnLevelLoaded += {this, &LoadoutController::OnLevelLoaded};
    EventManager::OnLevelStart += {this, &LoadoutController::OnLevelStarted};
}

// Mirrors OnEnable line for line; a handler added there has to be removed here, or it would stay
// registered after disabling.
void LoadoutController::OnDisable() {
    EventManager::OnGetLoadoutStatus -= {this, &LoadoutController::GetLoadoutStatus};
    EventManager::OnGetStreakStatus -= {this, &LoadoutController::GetStreakStatus};
    EventManager::OnSelectLoadoutBooster -= {this, &LoadoutController::OnBoosterSelected};
    EventManager::OnDeselectLoadoutBooster -= {this, &LoadoutController::OnBoosterDeselected};
    EventManager::OnGetLoadoutBoosterStatus -= {this, &LoadoutController::GetBoosterStatus};
    EventManager::OnGetCurrentStreakIcon -= {this, &LoadoutController::GetCurrentStreakRewardIcon};
    EventManager::OnLoadTransitionComplete -= {this, &LoadoutController::OnLoadTransitionComplete};
    EventManager::OnLevelComplete -= {this, &LoadoutController::OnLevelComplete};
    EventManager::OnReplayLevel -= {this, &LoadoutController::OnLevelRetry};
    EventManager::OnGotoHome -= {this, &LoadoutController::OnGotoHome};
    EventManager::OnLevelLoaded -= {this, &LoadoutController::OnLevelLoaded};
    EventManager::OnLevelStart -= {this, &LoadoutController::OnLevelStarted};
}

// An infinite use whose end has passed is over.
void LoadoutController::CheckInfiniteBoosters() {
    for (BoosterType type : {BoosterType::LoadoutRocket, BoosterType::LoadoutTime})
        if (Constants::GetInfiniteBoostersEndDate(EnumName(type)) < Time::Wall())
            Constants::InfiniteBoosters(EnumName(type), false);
}

bool LoadoutController::GetLoadoutStatus() const {
    // A start level of 0 or less switches the loadout off. With a start level of 8, level 7 gives
    // false and level 8 gives true.
    return RemoteConfig::loadOutStartLevel > 0 && UserData::CurrentLevel() >= RemoteConfig::loadOutStartLevel;
}

bool LoadoutController::GetStreakStatus() const {
    // The streak needs the loadout switched on, but is compared with its own start level only.
    // With a streak start of 5 and a loadout start of 10, level 6 counts wins, while rewards wait
    // for level 10 because OnLoadTransitionComplete asks for the loadout's status.
    if (RemoteConfig::streakStartLevel <= 0 || RemoteConfig::loadOutStartLevel <= 0) return false;
    return UserData::CurrentLevel() >= RemoteConfig::streakStartLevel;
}

void LoadoutController::OnBoosterSelected(BoosterType type) {
    // Keeps one entry per type; GiveRewards walks the list, so a duplicate would be granted and
    // consumed twice.
    if (!GetBoosterStatus(type)) selectedBoosters.push_back(type);
}

void LoadoutController::OnBoosterDeselected(BoosterType type) { std::erase(selectedBoosters, type); }

bool LoadoutController::GetBoosterStatus(BoosterType type) const {
    return std::find(selectedBoosters.begin(), selectedBoosters.end(), type) != selectedBoosters.end();
}

const Sprite* LoadoutController::GetCurrentStreakRewardIcon() const {
    const StreakRewards& rewards = Rewards();
    if (rewards.StreakRewardData().empty()) return nullptr;
    // A streak of 0 is looked up as 1, so there is an entry to show before the first win.
    const StreakData* entry = rewards.For(std::max(1, ShownStreak()));
    return entry ? rewards.IconOf(*entry) : nullptr;
}

int LoadoutController::ShownStreak() const {
    const int table = int(Rewards().StreakRewardData().size());
    // The smaller of table size and configured maximum is the limit: a stored 7 with five rewards
    // and a maximum of 10 reads 5. The inner max keeps that limit from dropping below 0, since
    // clamp needs its upper bound no lower than its lower one.
    return std::clamp(LoadoutPrefs::Streak(), 0, std::max(0, std::min(table, Config().MaxStreakCount)));
}

void LoadoutController::OnLoadTransitionComplete() {
    Log::Info("LoadoutController: OnLoadTransitionComplete called");
    // The flag is set once and not cleared here, so each later transition goes on to the rewards.
    if (!isGameplayTransition) {
        isGameplayTransition = true;
        return;
    }
    if (GetLoadoutStatus()) GiveRewards();
}

void LoadoutController::GiveRewards() {
    // The totals are members and still hold the previous level's sums, so they start again from
    // zero.
    totalTimeToAdd = 0;
    totalRocketsToFire = 0;
    const float perBooster = Config().TimeRewardedForTimeBooster;
    for (BoosterType type : selectedBoosters) {
        if (type == BoosterType::LoadoutTime) {
            // Only selected boosters set these stored flags, which decide further down whether the
            // loadout is announced; the streak's free boosters add to the totals alone.
            LoadoutPrefs::SetLoadoutTime(1);
            totalTimeToAdd += perBooster;
        } else if (type == BoosterType::LoadoutRocket) {
            ++totalRocketsToFire;
            LoadoutPrefs::SetLoadOutRockets(1);
        }
        // A booster in unlimited use is granted without taking one from the player's count.
        if (!Constants::IsInfiniteBoosters(EnumName(type))) Resources().ConsumeBooster(int(type));
    }
    // Streak boosters are free, so nothing is consumed. At 10 seconds per time booster, one
    // selected and two from the streak make 10 + 20 = 30 seconds, sent as a single event.
    if (GetStreakStatus() && ShownStreak() > 0)
        if (const StreakData* reward = Rewards().For(ShownStreak()))
            for (const StreakBoosterInfo& booster : reward->BoosterRewards) {
                if (booster.BoosterType == BoosterType::LoadoutTime)
                    totalTimeToAdd += perBooster * float(booster.BoosterCount);
                else if (booster.BoosterType == BoosterType::LoadoutRocket)
                    totalRocketsToFire += booster.BoosterCount;
            }
    if (totalTimeToAdd > 0) EventManager::DoFireAddTimeToLevel(totalTimeToAdd);
    if (totalRocketsToFire > 0) FireRockets();
    if (LoadoutPrefs::LoadoutTime() > 0 || LoadoutPrefs::LoadOutRockets() > 0) EventManager::DoFireLoadoutSelected();
    // The choice holds for one level; left in place, it would be granted and paid for again at the
    // next transition.
    selectedBoosters.clear();
}

void LoadoutController::FireRockets() {
    const bool normal = CommonUtil::GetLevelDifficulty(UserData::CurrentLevel()) == GameEnum::LevelDifficulty::Normal;
    // The number is copied into the delayed call, so a later change to the total does not alter a
    // launch already waiting.
    const int rockets = totalRocketsToFire;
    Tween::DelayedCall(*this, normal ? kRocketDelayNormal : kRocketDelayHard,
                       [rockets] { EventManager::DoFireRocketLaunchPreLevel(rockets); });
}

void LoadoutController::OnLevelComplete() {
    Log::Info("LoadoutController: OnLevelComplete called");
    // Emptied before the streak is checked, so this happens for players without a streak too.
    selectedBoosters.clear();
    if (!GetStreakStatus()) return;
    // The streak stops at the maximum: with 3 as the limit, 2 becomes 3 and 3 stays 3.
    LoadoutPrefs::SetNewStreak(std::clamp(LoadoutPrefs::NewStreak() + 1, 0, Config().MaxStreakCount));
    Log::Info("LoadoutController: Streak updated to {}", LoadoutPrefs::Streak());
}

// Replaying gives up the streak, whether or not it is open to the player yet; the selection is
// left alone.
void LoadoutController::OnLevelRetry() {
    Log::Info("LoadoutController: OnLevelRetry called");
    LoadoutPrefs::SetNewStreak(0);
    Log::Info("LoadoutController: Streak reset to 0");
}

void LoadoutController::OnGotoHome() {
    LoadoutPrefs::SetNewStreak(0);
    Log::Info("LoadoutController: Streak reset to 0");
}

void LoadoutController::OnLevelLoaded() { Log::Info("LoadoutController: OnLevelLoaded called"); }
void LoadoutController::OnLevelStarted() { Log::Info("LoadoutController: OnLevelStarted called"); }

const StreakRewards& LoadoutController::Rewards() const {
    return streakRewards ? *streakRewards : StreakRewards::Shipped();
}

UserResourcesObserver& LoadoutController::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}
