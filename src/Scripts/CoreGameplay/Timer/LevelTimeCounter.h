#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Kit/ResourcePool/Pool.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Data/FailState.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Utility/CommonUtil.h"

class CanvasGroup;
class Image;
class IntVariable;
class Slider;
class Text;
class TweenAnimation;
class UIRect;

/// The countdown of one level and everything that changes it. It starts when the level has loaded, counts down one
/// second at a time once the player has touched a block, holds while a view covers the level or a freeze booster
/// runs, warns near the end and loses the level with TimeEnded when the time is used up; a revive starts it again
/// with the revive time, and the loadout and the win streak present the extra seconds they grant.
///
/// Other features reach it only through events: the state machine hears its lose event, the timing bombs and the
/// booster bar its unfreeze event, and level analytics ask the hub for the total and remaining time.
class LevelTimeCounter : public Component {
public:
    // Timings of the countdown and of the freeze booster.
    static constexpr float kTickSeconds = 1;
    static constexpr int kBeepFirst = 30, kBeepLast = 29, kWarnFrom = 15;
    static constexpr float kMissileSeconds = 0.7f;
    static constexpr float kMissileScale = 200;
    static constexpr Vec3 kMissileStart{0, -2250, 0};
    static constexpr float kFreezeSeconds = 10;
    static constexpr float kFrozenTintSeconds = 0.5f;
    static constexpr float kFrostFadeSeconds = 0.3f;
    static constexpr float kProgressFadeSeconds = 0.3f;
    static constexpr float kProgressDrainSeconds = 9.7f;
    // Timings of the extra-time presentation.
    static constexpr float kOverlayAlpha = 0.7f;
    static constexpr float kOverlayBaseSeconds = 0.5f;
    static constexpr float kOverlayFadeOutSeconds = 0.5f;
    static constexpr float kDropSoundDelay = 0.25f;
    static constexpr float kShowSeconds = 1.1f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kAfterShrinkSeconds = 0.5f;
    static constexpr float kAddAfterTrailSeconds = 1;
    static constexpr float kStatsDelaySeconds = 1;
    static constexpr float kBurstLifeSeconds = 5;
    static constexpr float kBadgeSeconds = 2;
    static constexpr float kTrailLandedSeconds = 0.2f;
    static constexpr float kAddTweenSeconds = 0.5f;
    static constexpr int kSecondsPerTrailClock = 5;
    static constexpr int kTrailPathResolution = 10;
    static constexpr float kHardLevelDelay = 1.5f;
    static constexpr Vec3 kLoadoutTrailStart{0, -450, 0};
    static constexpr Vec3 kLoadoutTrailStartBesideRocket{-200, -450, 0};
    /// Idle clocks and bursts kept for the next presentation.
    static constexpr int kPoolMaxIdle = 10;

    /// The level was lost with this reason (always TimeEnded from here).
    static inline Event<FailState> loseLevelEvent;
    /// A freeze has ended; the timing bombs and the booster bar go on.
    static inline Event<> unfreezeTimeEvent;

    // What the layout fills in.
    Handle<Text> timeText;
    Handle<Image> frozenbackground;
    Handle<CanvasGroup> freezeProgressGroup;
    Handle<Slider> freezeProgress;
    Handle<Image> freezeProgressFill;
    int totalSecond = 0;
    IntVariable* currentLevel = nullptr;
    Handle<Node> frozenMissile, frozenExplosion, frozenSnowFall;
    Handle<CanvasGroup> frozenCanvasGroup, frozenTimerCanvasGroup;
    Handle<Image> timerBar;
    Sprite timerBarDefault, timerBarFrozen;
    Handle<Image> imgOverlay;
    Template rectClockTrail;
    Handle<UIRect> rectTargetUI;
    float trailDuration = 1;
    Ease pathEase = Ease::InBack;
    Template explodeFxPrefab;
    Handle<UIRect> objClockStat;
    Handle<Text> txtClockAddedTime;
    Handle<UIRect> rectAirDrop;
    Handle<UIRect> loadOutTime, loadoutRocket;
    Vec2 screenPosLoadoutTime{0}, screenPosLoadoutRocket{0};
    Handle<TweenAnimation> animLoadoutTime, animLoadoutRocket;
    std::vector<float> xOffsets{-200, -150, 100, 150, 200};

    // Run-time state.
    float extraTime = 0;
    float otherTransitionDelay = 1;
    bool isStopped = false;
    int remainingSeconds = 0;

    /// "mm:ss" with at least two digits each: 65 s is "01:05", 6000 s is "100:00".
    static std::string FormatTime(int seconds);

    /// Starts the countdown of a level that has just loaded, ending a freeze that still runs.
    void OnLevelStarted();
    /// Holds the countdown while a view covers the level.
    void Pause() { isStopped = true; }
    void Resume() { isStopped = false; }
    /// Starts the countdown again with the revive time; the booster given along is none of its business.
    void Revive(GameEnum::BoosterType boosterType);
    /// The same after closed metal gates; nothing hears it, so such a revive leaves the countdown as it was.
    void HandleGateFailRevive(FailState failState);
    /// Runs the freeze booster: a missile flies up, then counting stops for 10 s under frost.
    void FreezeTime();
    /// Ends a running freeze at once, as a new level does.
    void Unfreeze();
    /// Records extra seconds; with a win streak running, the air drop presents and adds them.
    void AddTimeToLevel(float timeToAdd);
    /// Presents the loadout boosters taken for this level and adds the loadout's extra seconds.
    void HandleLoadoutSelected();
    /// The level's time budget as last set.
    int GetLevelTotalTime() { return totalSecond; }
    /// Flies `count` clocks from `start` (in this object's space) to the timer, all at once.
    void AnimateTimeTrailObjects(int count, Vec3 start);
    /// Counts total and remaining time up by `add` seconds over half a second, from the total.
    void UpdateTimerDisplay(float add);

    bool IsFreeze() const { return _isFreeze; }
    bool IsCounting() const { return Routines::IsRunning(_countingCoroutine); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine CountDown();
    void StartCountDown();
    void ShowTime(int seconds);
    int GetLevelRemainingTime() { return remainingSeconds; }
    void MissileArrived();
    void EndFreeze();
    void FinishUnfreeze();
    void DropFreeze();

    void OverlayFadeIn(std::function<void()> then);
    void OverlayFadeOut();
    void AirDrop(float timeToAdd);
    void LoadoutAnimation(bool fadeOverlayOut);
    void LoadoutTrailAndStats();
    void ShrinkAway(UIRect* icon);
    void CloudBurst(Vec3 localPosition);
    void CloudBurstAt(UIRect& icon);
    void PlayBurst(UIRect& burst);
    void ShowClockBadge();

    UIRect& SpawnEffect(std::unique_ptr<Pool<UIRect>>& pool, const Template& build, const std::string& name);

    Handle<TweenAnimation> _animAirDrop;
    CommonUtil::TweenList _tweens;
    RoutineId _countingCoroutine;
    bool _isFreeze = false;
    std::unique_ptr<Pool<UIRect>> _clockPool, _burstPool;
};
