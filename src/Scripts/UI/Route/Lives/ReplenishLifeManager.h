#pragma once

#include <memory>
#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Data/GameEnum.h"

struct LivesData;
class Scene;
enum class LoadMode;

/// The older screens' lives refill: while the player has 4 lives or fewer it adds one every 30 minutes, one at a
/// time, and publishes the time to the next one.
///
/// It works on the one lives record of the run, the lives controller's when there is one, so the two never hold
/// different counts. Its clock starts with the loss of a full life: the later of its own last refill and the free-
/// life countdown that spending from full lives starts, so lives spent elsewhere are not handed back at once from
/// a refill long past, and a life that either refill gave restarts both.
class ReplenishLifeManager : public Component {
public:
    static constexpr int MaxLives = 5;
    /// Seconds from one life to the next.
    static constexpr float ReplenishTime = 1800;
    static constexpr float kCheckSeconds = 1;

    /// The time to the next life, as "mm:ss", at every check.
    static inline Event<std::string> updateLivesReplenishTimeEvent;
    /// The lives, after every change.
    static inline Event<int> updateLivesNumberEvent;
    /// A route for the older popups; nothing raises it.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    /// The run's lives record: the lives controller's, the one already shared, or the saved one (saved and shared
    /// from then on).
    static std::shared_ptr<LivesData> SharedRecord();
    /// Adds `value` lives (or takes them, when negative) on the shared record and saves it; taking lives from full
    /// starts the refill clock. Tells the lives' listeners.
    static void ChangeSharedLives(int value);
    /// The time to the next life as the countdown shows it: minutes and started seconds, never below 00:00.
    static std::string FormatRemaining(double seconds);

    /// ChangeSharedLives, then a refill check while lives are below the full count.
    void ChangeLivesNumber(int value);
    /// Publishes the time to the next life and adds that life when it is due.
    void UpdateRemainingReplenishLife();
    /// Nothing: the refill gives its lives by itself.
    void Replenish(int numLives) { (void)numLives; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Counting();
    void OnSceneChanged(Scene& scene, LoadMode mode);

    std::shared_ptr<LivesData> _livesData;
};
