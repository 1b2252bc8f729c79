#pragma once

#include <vector>

#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class StreakRewards;
class UserResourcesObserver;
struct Sprite;

/// The pre-level loadout and the win streak: it answers whether each is open to the player, keeps the boosters the
/// player switched on for the next level, grants them (and the streak's free boosters) once that level's scene has
/// loaded, and counts the levels won in a row.
class LoadoutController : public Component {
public:
    /// The game's resource record and the streak table; the shared ones when left unset.
    UserResourcesObserver* userResourcesObserver = nullptr;
    const StreakRewards* streakRewards = nullptr;
    /// The first load transition of a run is start-up's, which grants nothing.
    bool isGameplayTransition = false;
    std::vector<GameEnum::BoosterType> selectedBoosters;
    int totalRocketsToFire = 0;
    float totalTimeToAdd = 0;

    /// Empties the selection and ends expired infinite boosters, as on waking.
    void Init();
    bool GetLoadoutStatus() const;
    bool GetStreakStatus() const;
    void OnBoosterSelected(GameEnum::BoosterType type);
    void OnBoosterDeselected(GameEnum::BoosterType type);
    bool GetBoosterStatus(GameEnum::BoosterType type) const;
    /// The icon of the streak as last shown; none without a table.
    const Sprite* GetCurrentStreakRewardIcon() const;
    /// Grants the selected boosters and the streak's reward for the level just loaded.
    void GiveRewards();
    /// Sends the level's loadout rockets (`totalRocketsToFire`) a moment after the board has appeared.
    void FireRockets();

    void OnLoadTransitionComplete();
    void OnLevelComplete();
    void OnLevelRetry();
    void OnGotoHome();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kInfiniteCheckSeconds = 1;
    static constexpr float kRocketDelayNormal = 2.2f;
    static constexpr float kRocketDelayHard = 3.7f;

    void CheckInfiniteBoosters();
    void OnLevelLoaded();
    void OnLevelStarted();
    /// The streak as shown, kept within the table: a stored streak past it takes its last reward.
    int ShownStreak() const;
    const StreakRewards& Rewards() const;
    UserResourcesObserver& Resources() const;
};
