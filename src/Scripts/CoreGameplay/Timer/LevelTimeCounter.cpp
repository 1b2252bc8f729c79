/*
 * Runs the level clock, the freeze that halts it and the shows that add time to it. CountDown
 * lowers remainingSeconds tick by tick, idles while _isFreeze or isStopped is set, and raises
 * loseLevelEvent once the time is used up. A freeze passes through FreezeTime, MissileArrived,
 * EndFreeze and FinishUnfreeze; its steps sit in _tweens so that Unfreeze and DropFreeze can cut
 * it short. AddTimeToLevel stores extraTime, which the badge and the loadout show read later, and
 * both shows end in UpdateTimerDisplay.
 */
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"

#include <fmt/core.h>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenAnimation.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/LoadoutPrefs.h"
#include "Scripts/Data/UserData.h"

namespace {

// Lets callers pass a handle's Get() without testing it first.
void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

/// The idle motion of an object: played from its start while the object is presented, held where it is after.
void SetAnimatorEnabled(TweenAnimation* animator, bool enabled) {
    if (!animator) return;
    animator->SetEnabled(enabled);
    if (enabled)
        animator->Restart();
    else
        animator->Pause();
}

// The fade starts from the alpha the group has at that time, so a fade-out that interrupts a
// fade-in goes on from where that one stood.
TweenHandle FadeGroup(CanvasGroup& group, float alpha, float seconds) {
    return Tween::To(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, seconds);
}

TweenHandle FadeImage(Image& image, float alpha, float seconds) {
    return Tween::To(
        image, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, alpha, seconds);
}

}  // namespace

// Rounds minutes down and pads both parts to two digits: 125 gives 2 minutes and 5 seconds, shown
// as 02:05. Minutes are not capped, so 6000 reads 100:00.
std::string LevelTimeCounter::FormatTime(int seconds) {
    // Floor division, so that a negative count (never shown) would still read as minutes and seconds.
    const int minutes = seconds >= 0 ? seconds / 60 : -((59 - seconds) / 60);
    return fmt::format("{:02}:{:02}", minutes, seconds - minutes * 60);
}

// Life cycle ---------------------------------------------------------------------------------------------------------

void LevelTimeCounter::OnCreate() {
    // Looked up once and kept; an icon that is not set leaves its animator handle empty, which
    // SetAnimatorEnabled accepts.
    if (loadOutTime) animLoadoutTime = loadOutTime->node().GetInChildren<TweenAnimation>(true);
    if (loadoutRocket) animLoadoutRocket = loadoutRocket->node().GetInChildren<TweenAnimation>(true);
    if (rectAirDrop) _animAirDrop = rectAirDrop->node().GetInChildren<TweenAnimation>(true);
}

void LevelTimeCounter::OnEnable() {
    const bool hard = CommonUtil::GetLevelDifficulty(UserData::CurrentLevel()) != GameEnum::LevelDifficulty::Normal;
    // Levels that are not Normal get a longer overlay fade-in. OverlayFadeIn and
    // HandleLoadoutSelected both add this to the same base time, so they stay in step.
    otherTransitionDelay = hard ? kHardLevelDelay : 0;
    EventManager::OnLevelLoaded += {this, &LevelTimeCounter::OnLevelStarted};
    EventManager::OnPauseGame += {this, &LevelTimeCounter::Pause};
    EventManager::OnResumeGame += {this, &LevelTimeCounter::Resume};
    EventManager::OnReviveEvent += {this, &LevelTimeCounter::Revive};
    BoosterUI::freezeTimeEvent += {this, &LevelTimeCounter::FreezeTime};
    EventManager::OnAddTimeToLevel += {this, &LevelTimeCounter::AddTimeToLevel};
    EventManager::OnLoadoutSelected += {this, &LevelTimeCounter::HandleLoadoutSelected};
    EventManager::OnGetLevelTotalTime += {this, &LevelTimeCounter::GetLevelTotalTime};
    EventManager::OnGetLevelRemainingTime += {this, &LevelTimeCounter::GetLevelRemainingTime};
}

// Every subscription made in OnEnable is undone here; a handler added there needs its line here
// too, or it would be added twice at the next enable.
void LevelTimeCounter::OnDisable() {
    EventManager::OnLevelLoaded -= {this, &LevelTimeCounter::OnLevelStarted};
    EventManager::OnPauseGame -= {this, &LevelTimeCounter::Pause};
    EventManager::OnResumeGame -= {this, &LevelTimeCounter::Resume};
    EventManager::OnReviveEvent -= {this, &LevelTimeCounter::Revive};
    BoosterUI::freezeTimeEvent -= {this, &LevelTimeCounter::FreezeTime};
    EventManager::OnAddTimeToLevel -= {this, &LevelTimeCounter::AddTimeToLevel};
    EventManager::OnLoadoutSelected -= {this, &LevelTimeCounter::HandleLoadoutSelected};
    EventManager::OnGetLevelTotalTime -= {this, &LevelTimeCounter::GetLevelTotalTime};
    EventManager::OnGetLevelRemainingTime -= {this, &LevelTimeCounter::GetLevelRemainingTime};
    // Ends a freeze under way after the counter's own handlers are off, while bombs can still hear
    // unfreezeTimeEvent.
    DropFreeze();
}

void LevelTimeCounter::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

// The countdown ------------------------------------------------------------------------------------------------------

void LevelTimeCounter::OnLevelStarted() {
    Routines::Stop(_countingCoroutine);
    // Must come before StartCountDown, since CountDown copies totalSecond when it begins.
    totalSecond = EventManager::DoFireGetLevelTime();
    StartCountDown();
    // A freeze left from the previous run would hold the new count still.
    if (_isFreeze) Unfreeze();
    isStopped = false;
    // Unfreeze stops the tweens that would have faded the progress bar out and hidden it, so it is
    // switched off directly here.
    if (freezeProgressGroup) freezeProgressGroup->node().SetActive(false);
}

void LevelTimeCounter::StartCountDown() {
    // Stopping the old routine first keeps two loops from lowering the same counter. This also
    // lets a revive start over after CountDown has run to its end.
    Routines::Stop(_countingCoroutine);
    _countingCoroutine = Routines::Start(*this, CountDown());
}

Routine LevelTimeCounter::CountDown() {
    // The full time is shown at once, though counting waits until isLevelDirty is set. A total of
    // 2 then shows 2, 1, 0 on three ticks; the loop ends on the next tick with the counter at -1,
    // and the loss comes one tick after that.
    remainingSeconds = totalSecond;
    ShowTime(remainingSeconds);
    // The loop keeps ticking through pauses and freezes, so that counting resumes on the beat.
    while (remainingSeconds >= 0) {
        if (!_isFreeze && !isStopped && GamePersistentVariable::isLevelDirty) {
            ShowTime(remainingSeconds);
            // The beep fires at two exact values, the warning at each counted second from
            // kWarnFrom down to 0. Held ticks skip this branch, so a pause at one of those values
            // does not repeat them.
            if (remainingSeconds == kBeepFirst || remainingSeconds == kBeepLast) EventManager::DoFireTimerRedBeep();
            if (remainingSeconds <= kWarnFrom) EventManager::DoFireTimerRedWarn();
            --remainingSeconds;
        }
        co_await Seconds(kTickSeconds);
    }
    // The time is used up: the loss follows a second later, whatever pauses or freezes come meanwhile.
    co_await Seconds(kTickSeconds);
    loseLevelEvent.Invoke(FailState::TimeEnded);
}

void LevelTimeCounter::ShowTime(int seconds) {
    if (timeText) timeText->SetText(FormatTime(seconds));
}

void LevelTimeCounter::Revive(GameEnum::BoosterType) {
    // The added time replaces the total instead of being added to it: with TimeAdded at 20, a
    // revived level counts from 20. Without a loaded configuration the default in GameConfig is
    // used.
    totalSecond = Configs::GameConfigs ? Configs::GameConfigs->TimeAdded : GameConfig{}.TimeAdded;
    StartCountDown();
}

// Both handlers ignore their argument, so the booster type passed here has no effect.
void LevelTimeCounter::HandleGateFailRevive(FailState) { Revive(GameEnum::BoosterType::FreezeTime); }

// The freeze booster -------------------------------------------------------------------------------------------------

void LevelTimeCounter::FreezeTime() {
    // With no missile to fly, the freeze begins straight away.
    Node* missile = frozenMissile.Get();
    if (!missile) {
        MissileArrived();
        return;
    }
    missile->SetActive(true);
    // The flight ends at local position 0, so the start has to be set again for each use.
    missile->SetLocalPosition(kMissileStart);
    // Counting goes on while the missile flies.
    _tweens.push_back(Tween::Scale(*missile, kMissileScale, kMissileSeconds));
    // The arrival hangs on this tween, and the tween is in _tweens, so stopping the list in
    // mid-flight also cancels the freeze that would follow.
    _tweens.push_back(
        Tween::LocalPosition(*missile, Vec3(0), kMissileSeconds).OnComplete([this] { MissileArrived(); }));
}

// The freeze proper starts here: the missile gives way to the explosion and snow, the bar changes
// its sprite, and _isFreeze makes CountDown idle. The progress bar and the frost then run side by
// side, and neither decides when the freeze ends.
void LevelTimeCounter::MissileArrived() {
    Show(frozenMissile.Get(), false);
    Show(frozenExplosion.Get(), true);
    Show(frozenSnowFall.Get(), true);
    if (timerBar) timerBar->sprite = timerBarFrozen;
    if (frozenCanvasGroup) _tweens.push_back(FadeGroup(*frozenCanvasGroup, 1, kFrozenTintSeconds));
    if (frozenTimerCanvasGroup) _tweens.push_back(FadeGroup(*frozenTimerCanvasGroup, 1, kFrozenTintSeconds));
    _isFreeze = true;

    if (CanvasGroup* group = freezeProgressGroup.Get()) {
        group->node().SetActive(true);
        if (freezeProgress) freezeProgress->SetValue(1);
        group->alpha = 0;
        // The bar fades in full, drains evenly from 1 to 0, fades out and is switched off, each
        // step started by the end of the one before. The handles are read again at each step
        // because the objects may have gone in between.
        _tweens.push_back(FadeGroup(*group, 1, kProgressFadeSeconds).OnComplete([this] {
            Slider* slider = freezeProgress.Get();
            if (!slider) return;
            _tweens.push_back(Tween::To(
                                  *slider, [slider] { return slider->Value(); },
                                  [slider](float v) { slider->SetValue(v); }, 0, kProgressDrainSeconds)
                                  .SetEase(Ease::Linear)
                                  .OnComplete([this] {
                                      CanvasGroup* drained = freezeProgressGroup.Get();
                                      if (!drained) return;
                                      _tweens.push_back(FadeGroup(*drained, 0, kProgressFadeSeconds).OnComplete([this] {
                                          if (freezeProgressGroup) freezeProgressGroup->node().SetActive(false);
                                      }));
                                  }));
        }));
    }

    // This delay alone ends the freeze. It runs from the missile's arrival and does not wait for
    // the bar, so changing kProgressDrainSeconds does not change how long the clock stands still.
    _tweens.push_back(Tween::Delay(*this, kFreezeSeconds).OnComplete([this] { EndFreeze(); }));
    if (Image* frost = frozenbackground.Get()) {
        frost->node().SetActive(true);
        frost->SetAlpha(0);
        _tweens.push_back(FadeImage(*frost, 1, kFrostFadeSeconds));
    }
}

void LevelTimeCounter::EndFreeze() {
    // Counting resumes at the start of the thaw; the frost is still fading then. Listeners of
    // unfreezeTimeEvent hear of it when FinishUnfreeze runs, after the fade, or at once if there
    // is no frost image.
    _isFreeze = false;
    if (Image* frost = frozenbackground.Get())
        _tweens.push_back(FadeImage(*frost, 0, kFrostFadeSeconds).OnComplete([this] { FinishUnfreeze(); }));
    else
        FinishUnfreeze();
}

// Puts all the freeze visuals back to their resting state and tells the listeners. It is reached
// from EndFreeze and from DropFreeze, so it must cope with a freeze that was cut off at any stage,
// including one whose missile never landed.
void LevelTimeCounter::FinishUnfreeze() {
    if (frozenbackground) frozenbackground->node().SetActive(false);
    Show(frozenMissile.Get(), false);
    Show(frozenExplosion.Get(), false);
    Show(frozenSnowFall.Get(), false);
    if (timerBar) timerBar->sprite = timerBarDefault;
    // These two fades are not put in _tweens, so stopping that list later does not leave the tint
    // half faded.
    if (frozenCanvasGroup) FadeGroup(*frozenCanvasGroup, 0, kFrozenTintSeconds);
    if (frozenTimerCanvasGroup) FadeGroup(*frozenTimerCanvasGroup, 0, kFrozenTintSeconds);
    if (frozenMissile) frozenMissile->SetLocalPosition(kMissileStart);
    unfreezeTimeEvent.Invoke();
    _isFreeze = false;
}

// The timer leaves the screen with its level: a freeze under way, or its missile still flying, stops here and its
// frost goes at once, so that none of it plays on over the home screen or into the next level.
void LevelTimeCounter::DropFreeze() {
    // MissileArrived and FinishUnfreeze both switch the missile off, so an active missile while
    // _isFreeze is unset means it is still on its way.
    const bool missileFlying = frozenMissile && frozenMissile->ActiveSelf();
    if (!_isFreeze && !missileFlying) return;
    // Stopped before anything is reset, or a running tween could write its value over the reset or
    // start the freeze after all.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    // Set to 0 here so that the fades FinishUnfreeze starts run from 0 to 0 and nothing shows.
    if (frozenCanvasGroup) frozenCanvasGroup->alpha = 0;
    if (frozenTimerCanvasGroup) frozenTimerCanvasGroup->alpha = 0;
    if (freezeProgressGroup) freezeProgressGroup->node().SetActive(false);
    FinishUnfreeze();
}

void LevelTimeCounter::Unfreeze() {
    if (!_isFreeze) return;
    // The pending kFreezeSeconds delay is in this list; left running, it would call EndFreeze a
    // second time, perhaps in the middle of a later freeze.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    // The frost clears as at the freeze's natural end, which tells the listeners once more when it is gone.
    EndFreeze();
    unfreezeTimeEvent.Invoke();
    _isFreeze = false;
}

// Extra time ---------------------------------------------------------------------------------------------------------

void LevelTimeCounter::AddTimeToLevel(float timeToAdd) {
    // Stored whatever the streak is, since ShowClockBadge and LoadoutTrailAndStats read it after
    // their delays.
    extraTime = timeToAdd;
    // Without a streak there is no air drop: the loadout's own presentation adds the time.
    if (LoadoutPrefs::Streak() >= 1) AirDrop(timeToAdd);
}

void LevelTimeCounter::HandleLoadoutSelected() {
    const int streak = LoadoutPrefs::Streak();
    Logger::Log(fmt::format("Streak: {}", streak));
    // With a streak of 0 this path raises the overlay itself, and the true passed on makes
    // LoadoutAnimation lower it again. With a streak AirDrop owns the overlay, so false is passed
    // and the wait below equals the length of its fade-in.
    if (streak == 0) {
        OverlayFadeIn([this] { LoadoutAnimation(true); });
        return;
    }
    // The air drop has put the overlay up already.
    Tween::DelayedCall(
        *this, otherTransitionDelay + kOverlayBaseSeconds, [this] { LoadoutAnimation(false); }, true);
}

void LevelTimeCounter::OverlayFadeIn(std::function<void()> then) {
    Image* overlay = imgOverlay.Get();
    const float seconds = otherTransitionDelay + kOverlayBaseSeconds;
    // Without an overlay the follow-up still waits as long as the fade would have taken, so the
    // timing of the show is the same.
    if (!overlay) {
        Tween::DelayedCall(*this, seconds, std::move(then), true);
        return;
    }
    overlay->node().SetActive(true);
    overlay->SetAlpha(0);
    FadeImage(*overlay, kOverlayAlpha, seconds).SetEase(Ease::Linear).OnComplete(std::move(then));
}

void LevelTimeCounter::OverlayFadeOut() {
    Image* overlay = imgOverlay.Get();
    if (!overlay) return;
    FadeImage(*overlay, 0, kOverlayFadeOutSeconds).SetEase(Ease::Linear).OnComplete([this] {
        if (imgOverlay) imgOverlay->node().SetActive(false);
    });
}

// A chain of delays: the overlay darkens, the crate shows for kShowSeconds, shrinks, and bursts;
// then the badge and the clock trail appear, and after kAddAfterTrailSeconds the time is added.
// Each step is scheduled by the one before, so a longer delay moves all that follow.
void LevelTimeCounter::AirDrop(float timeToAdd) {
    OverlayFadeIn([this, timeToAdd] {
        SetAnimatorEnabled(_animAirDrop.Get(), true);
        if (rectAirDrop) rectAirDrop->node().SetActive(true);
        SoundsController::PlayDelayedSound(SoundType::DropShow, kDropSoundDelay);
        Tween::DelayedCall(
            *this, kShowSeconds,
            [this, timeToAdd] {
                SoundsController::PlayDelayedSound(SoundType::DropOpen, kDropSoundDelay);
                SetAnimatorEnabled(_animAirDrop.Get(), false);
                ShrinkAway(rectAirDrop.Get());
                Tween::DelayedCall(
                    *this, kAfterShrinkSeconds,
                    [this, timeToAdd] {
                        OverlayFadeOut();
                        CloudBurst(Vec3(0));
                        ShowClockBadge();
                        // Integer division: a remainder gets no clock, and a time below
                        // kSecondsPerTrailClock sends none. UpdateTimerDisplay still adds the full
                        // timeToAdd.
                        AnimateTimeTrailObjects(int(timeToAdd) / kSecondsPerTrailClock, Vec3(0));
                        Tween::DelayedCall(
                            *this, kAddAfterTrailSeconds, [this, timeToAdd] { UpdateTimerDisplay(timeToAdd); }, true);
                    },
                    true);
            },
            true);
    });
}

// Shows the chosen time and rocket icons together, shrinks them and bursts a cloud at each. The
// LoadoutPrefs counts are read again at every stage, so they must keep their values until
// LoadoutTrailAndStats sets them to 0 at the very end.
void LevelTimeCounter::LoadoutAnimation(bool fadeOverlayOut) {
    if (LoadoutPrefs::LoadoutTime() > 0 && loadOutTime) {
        loadOutTime->node().SetActive(true);
        SetAnimatorEnabled(animLoadoutTime.Get(), true);
    }
    if (LoadoutPrefs::LoadOutRockets() > 0 && loadoutRocket) {
        loadoutRocket->node().SetActive(true);
        SetAnimatorEnabled(animLoadoutRocket.Get(), true);
    }
    Tween::DelayedCall(
        *this, kShowSeconds,
        [this, fadeOverlayOut] {
            SetAnimatorEnabled(animLoadoutTime.Get(), false);
            SetAnimatorEnabled(animLoadoutRocket.Get(), false);
            ShrinkAway(loadOutTime.Get());
            ShrinkAway(loadoutRocket.Get());
            Tween::DelayedCall(
                *this, kAfterShrinkSeconds,
                [this, fadeOverlayOut] {
                    // Skipped when AirDrop raised the overlay, as it also fades it out.
                    if (fadeOverlayOut) OverlayFadeOut();
                    if (LoadoutPrefs::LoadoutTime() > 0) {
                        if (loadOutTime) CloudBurstAt(*loadOutTime);
                        ShowClockBadge();
                    }
                    if (LoadoutPrefs::LoadOutRockets() > 0 && loadoutRocket) CloudBurstAt(*loadoutRocket);
                    LoadoutTrailAndStats();
                },
                true);
        },
        true);
}

void LevelTimeCounter::LoadoutTrailAndStats() {
    const int clocks = LoadoutPrefs::LoadoutTime();
    // One clock flies per unit of loadout time, unlike the air drop, which works its count out
    // from seconds. The start point shifts when the rocket icon stands beside the clock.
    if (clocks > 0)
        AnimateTimeTrailObjects(
            clocks, LoadoutPrefs::LoadOutRockets() > 0 ? kLoadoutTrailStartBesideRocket : kLoadoutTrailStart);
    const bool addTime = clocks > 0;
    Tween::DelayedCall(
        *this, kStatsDelaySeconds,
        [this, addTime] {
            if (addTime) UpdateTimerDisplay(extraTime);
            // Cleared after the whole show so that the same loadout is not presented again at the
            // next selection.
            LoadoutPrefs::SetLoadoutTime(0);
            LoadoutPrefs::SetLoadOutRockets(0);
        },
        true);
}

void LevelTimeCounter::ShrinkAway(UIRect* icon) {
    if (!icon) return;
    // The callback holds a handle, not the raw pointer, so an icon destroyed during the shrink is
    // skipped.
    Handle<UIRect> shrinking = icon;
    Tween::Scale(*icon, 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([shrinking] {
        if (!shrinking) return;
        shrinking->node().SetActive(false);
        // The scale goes back to 1 once the icon is off; otherwise the next show would switch on
        // an icon of size 0.
        shrinking->node().SetLocalScale(1);
    });
}

// Makes the pool at the first request and takes an object from it. Name and template count at that
// first call alone, so each pool must always be asked for with the same pair. The caller places
// the object, switches it on and later gives it back with Add.
UIRect& LevelTimeCounter::SpawnEffect(std::unique_ptr<Pool<UIRect>>& pool, const Template& build,
                                      const std::string& name) {
    if (!pool) pool = std::make_unique<Pool<UIRect>>(&node(), name, build, 0, kPoolMaxIdle);
    return pool->Get();
}

void LevelTimeCounter::CloudBurst(Vec3 localPosition) {
    UIRect& burst = SpawnEffect(_burstPool, explodeFxPrefab, "Cloud Bursts");
    burst.node().SetParent(&node(), false);
    burst.node().SetAsFirstSibling();
    burst.node().SetLocalPosition(localPosition);
    PlayBurst(burst);
}

void LevelTimeCounter::CloudBurstAt(UIRect& icon) {
    UIRect& burst = SpawnEffect(_burstPool, explodeFxPrefab, "Cloud Bursts");
    // Parented to the icon to take its place, then moved up to the icon's parent: ShrinkAway
    // switches the icon off, and a burst left as its child would not be seen.
    burst.node().SetParent(&icon.node(), false);
    burst.node().SetLocalPosition(Vec3(0));
    burst.node().SetParent(icon.node().Parent(), true);
    PlayBurst(burst);
}

// Shown where it stands, and back to the pool once it has played.
void LevelTimeCounter::PlayBurst(UIRect& burst) {
    burst.node().SetActive(true);
    Handle<UIRect> spawned = &burst;
    Tween::DelayedCall(
        *this, kBurstLifeSeconds,
        [this, spawned] {
            // Both the burst and the pool are tested, since either may have gone by the time the
            // delay ends.
            if (spawned && _burstPool) _burstPool->Add(*spawned);
        },
        true);
}

void LevelTimeCounter::ShowClockBadge() {
    UIRect* badge = objClockStat.Get();
    if (!badge) return;
    // Position and alpha are reset before showing, so that whatever an earlier showing left behind
    // does not carry over.
    badge->SetAnchoredPosition(Vec2(0));
    if (auto* group = badge->Get<CanvasGroup>()) group->alpha = 1;
    badge->node().SetActive(true);
    // The fraction is cut off: an extraTime of 15.9 reads + 15.
    if (txtClockAddedTime) txtClockAddedTime->SetText(fmt::format("+ {}", int(extraTime)));
    Handle<UIRect> shown = badge;
    Tween::DelayedCall(
        *this, kBadgeSeconds,
        [shown] {
            if (shown) shown->node().SetActive(false);
        },
        true);
}

// Sends count clocks from start to the timer along curved paths; a count of 0 sends none. They all
// leave together and take the same time, so the random sideways offset is what spreads them apart.
void LevelTimeCounter::AnimateTimeTrailObjects(int count, Vec3 start) {
    Logger::Log(fmt::format("Trail Count: {}", count));
    const Vec3 end = rectTargetUI ? rectTargetUI->node().LocalPosition() : Vec3(0);
    for (int i = 0; i < count; ++i) {
        UIRect& clock = SpawnEffect(_clockPool, rectClockTrail, "Clock Trail");
        clock.node().SetParent(&node(), false);
        clock.node().SetLocalPosition(start);
        clock.node().SetActive(true);
        Vec3 middle = (start + end) * 0.5f;
        // The curve bends at the halfway point, moved along x: from (0, 0) to (200, 400) with an
        // offset of 50 it passes through (150, 200). With no offsets set the middle stays on the
        // straight line.
        if (!xOffsets.empty()) middle.x += xOffsets[size_t(Random::Range(0, int(xOffsets.size())))];
        Handle<UIRect> flying = &clock;
        Tween::LocalPath(clock.node(), {middle, end}, trailDuration, PathType::CatmullRom, kTrailPathResolution)
            .SetEase(pathEase)
            .OnComplete([this, flying] {
                // A landed clock rests at the target for kTrailLandedSeconds before it returns to
                // the pool.
                Tween::DelayedCall(
                    *this, kTrailLandedSeconds,
                    [this, flying] {
                        if (flying && _clockPool) _clockPool->Add(*flying);
                    },
                    true);
            });
    }
}

void LevelTimeCounter::UpdateTimerDisplay(float add) {
    Logger::Log(fmt::format("Adding {} seconds to level time. Current time: {} seconds", add, totalSecond));
    // Starts from totalSecond, which equals remainingSeconds as long as the level is untouched and
    // nothing has been counted. From 60 with 15 added, the label runs up to 75.
    const float from = float(totalSecond);
    Tween::Virtual(*this, from, from + add, kAddTweenSeconds, [this](float value) {
        // Both values move together, so the total includes the bonus and CountDown, which reads
        // remainingSeconds at each tick, goes on from the new value without a restart. The cast
        // drops fractions: 61.8 shows as 61 seconds.
        totalSecond = remainingSeconds = int(value);
        ShowTime(remainingSeconds);
    }).SetEase(Ease::Linear);
}
