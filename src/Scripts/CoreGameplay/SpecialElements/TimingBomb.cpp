/*
 * Runs a bomb's countdown, its label and its explosion. Init starts the Tick routine, which lowers
 * _remainingSecond once per second while the bomb is neither frozen nor stopped and the level has
 * been touched, and calls Explode when the count has passed 0. Freeze and pause just set flags
 * that Tick checks, so the routine itself keeps running. Revive adds time and replaces the
 * routine, as the one that led to an explosion has ended.
 */
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"

#include <memory>
#include <string>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/ResourcePool/Pool.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Utility/ColorUtil.h"

namespace {

constexpr float kTickSeconds = 1;
// The label pulses in the last seconds below this.
constexpr int kPulseBelow = 10;
// The freeze booster's missile takes this long to reach the board; the bombs hold from then on.
constexpr float kFreezeOnsetSeconds = 0.7f;
// The level is lost this long after the explosion.
constexpr float kLossDelaySeconds = 0.75f;
// A pulse: two swells of half the size again toward red, half a second each.
constexpr float kSwell = 0.5f;
constexpr float kSwellSeconds = 0.5f;
const Vec4 kWhite{1};
// The hex string is parsed at the first call and the result is kept for later ones.
const Vec4& Red() {
    static const Vec4 red = ColorUtil::GetColorFromHex("#FD0207");
    return red;
}
// A spent explosion goes back to its pool after this long.
constexpr float kExplosionSeconds = 3;
constexpr int kExplosionsKept = 4;

// Falls back to the default in GameConfig when no configuration is loaded.
int BombTimeAdded() { return Configs::GameConfigs ? Configs::GameConfigs->BombTimeAdded : GameConfig{}.BombTimeAdded; }

}  // namespace

void TimingBomb::OnCreate() { Init(); }

void TimingBomb::Init() {
    ResetLabel();
    isStopped = false;
    ShowSeconds(secondsToExplode);
    // Set before the routine starts, because Tick's loop condition reads it.
    _remainingSecond = secondsToExplode;
    countingCoroutine = Routines::Start(*this, Tick());
}

void TimingBomb::OnEnable() {
    BoosterUI::freezeTimeEvent += {this, &TimingBomb::FreezeTime};
    LevelTimeCounter::unfreezeTimeEvent += {this, &TimingBomb::UnFreezeTime};
    EventManager::OnReviveOnBombEvent += {this, &TimingBomb::Revive};
    EventManager::OnPauseGame += {this, &TimingBomb::Pause};
    EventManager::OnResumeGame += {this, &TimingBomb::Resume};
}

void TimingBomb::OnDisable() {
    BoosterUI::freezeTimeEvent -= {this, &TimingBomb::FreezeTime};
    LevelTimeCounter::unfreezeTimeEvent -= {this, &TimingBomb::UnFreezeTime};
    EventManager::OnReviveOnBombEvent -= {this, &TimingBomb::Revive};
    EventManager::OnPauseGame -= {this, &TimingBomb::Pause};
    EventManager::OnResumeGame -= {this, &TimingBomb::Resume};
}

Routine TimingBomb::Tick() {
    // The loop keeps its beat through holds, so that counting resumes on the second.
    while (_remainingSecond >= 0) {
        // A bomb of 3 shows 3, 2, 1, 0 on four beats; the last one leaves -1, and the explosion
        // comes one beat later, so the 0 stays in view for a full second.
        if (!isFrozen && !isStopped && GamePersistentVariable::isLevelDirty) {
            if (_remainingSecond < kPulseBelow || hasRevived) Pulsate();
            ShowSeconds(_remainingSecond);
            --_remainingSecond;
        }
        co_await Seconds(kTickSeconds);
    }
    Explode();
}

// The hold begins 0.7 s after the event, so the bomb may still count a second in between.
void TimingBomb::FreezeTime() {
    Tween::DelayedCall(
        *this, kFreezeOnsetSeconds, [this] { isFrozen = true; }, true);
}

void TimingBomb::Revive(FailState failState) {
    if (failState != FailState::BombExploded) return;
    hasRevived = true;
    // Explode hides the model but leaves the bomb's own object on, which keeps this handler
    // subscribed.
    if (bombParent) bombParent->SetActive(true);
    ResetLabel();
    ShowSeconds(BombTimeAdded());
    // A bomb that has exploded stands at -1, so with 10 seconds added it goes on at 9, right after
    // the 10 just put on the label.
    _remainingSecond += BombTimeAdded();
    // Other bombs get this event with their routine still running; without the stop, two loops
    // would count one bomb down at double speed.
    Routines::Stop(countingCoroutine);
    countingCoroutine = Routines::Start(*this, Tick());
}

void TimingBomb::Pulsate() {
    WorldText* label = timerText.Get();
    if (!label) return;
    Node& text = label->node();
    // The swell is relative, so the old tween must end and the scale return to 1 first, or the
    // label would grow with each pulse. Each swell goes from 1 to 1.5 in 0.5 s, and two of them
    // fill the one-second beat.
    scaleTween.Kill();
    text.SetLocalScale(Vec3(1));
    scaleTween = Tween::Scale(text, kSwell, kSwellSeconds).SetRelative().OnComplete([this] {
        if (!timerText) return;
        timerText->node().SetLocalScale(Vec3(1));
        scaleTween = Tween::Scale(timerText->node(), kSwell, kSwellSeconds).SetRelative();
    });
    colorTween.Kill();
    label->color = kWhite;
    auto toRed = [](WorldText& target) {
        return Tween::To(
                   target, [&target] { return target.color; }, [&target](Vec4 c) { target.color = c; }, Red(),
                   kSwellSeconds)
            .SetEase(Ease::InCubic);
    };
    colorTween = toRed(*label).OnComplete([this, toRed] {
        if (!timerText) return;
        timerText->color = kWhite;
        colorTween = toRed(*timerText);
    });
}

void TimingBomb::ResetLabel() {
    scaleTween.Kill();
    colorTween.Kill();
    if (WorldText* label = timerText.Get()) {
        label->color = kWhite;
        label->node().SetLocalScale(Vec3(1));
    }
}

void TimingBomb::ShowSeconds(int seconds) {
    if (timerText) timerText->SetText(std::to_string(seconds));
}

void TimingBomb::Explode() {
    if (bombParent) bombParent->SetActive(false);
    SoundsController::PlaySound(SoundType::BombExplosion);
    SpawnExplosion();
    // The wait leaves the explosion in view before the loss is announced.
    Tween::DelayedCall(
        *this, kLossDelaySeconds, [] { loseLevelEvent.Invoke(FailState::BombExploded); }, true);
}

// Explosions are kept for reuse, in a pool that is made again once the scene it stood in has gone.
void TimingBomb::SpawnExplosion() {
    if (!explosionVfx) return;
    // One pool serves every bomb.
    static std::unique_ptr<Pool<ParticleSystem>> explosions;
    if (!explosions || !explosions->Container())
        explosions =
            std::make_unique<Pool<ParticleSystem>>(nullptr, "Bomb Explosions", explosionVfx, 0, kExplosionsKept);
    ParticleSystem& blast = explosions->Get();
    blast.node().SetParent(nullptr);
    blast.node().SetPosition(explosionPos ? explosionPos->Position() : node().Position());
    blast.node().SetRotation(Quat(1, 0, 0, 0));
    blast.node().SetActive(true);
    blast.Play();
    Node* container = explosions->Container();
    // The delay is set on the pool's container, not on the bomb, so giving the effect back does
    // not depend on the bomb that blew up.
    Tween::DelayedCall(
        *container, kExplosionSeconds,
        [pool = explosions.get(), spent = Handle<ParticleSystem>(&blast)] {
            if (spent) pool->Add(*spent);
        },
        true);
}
