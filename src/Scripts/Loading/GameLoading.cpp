/*
 * Gates the start of the game on two flags and then runs a timed sequence. Each event handler sets
 * its own flag and checks the other, so whichever input comes last calls StartLoading. From there
 * SlowTransititon steps the bar, BurstTransition fills the rest, and the end of that fill
 * announces completion and unloads the scene. ShowProgress draws both phases, and the tweens are
 * collected in _tweens so that OnDestroy can stop them.
 */
#include "Scripts/Loading/GameLoading.h"

#include <fmt/core.h>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Common/Logger.h"

using Self = GameLoading;

void GameLoading::OnCreate() { _tweens.clear(); }

// All three consent events lead to HandleConsentGathered, so one of them is enough. Each
// subscription here needs its match in OnDisable; the flags outlast a disable, so an input already
// heard still counts.
void GameLoading::OnEnable() {
    EventManager::OnAlreadyHasConsent += {this, &Self::HandleConsentGathered};
    EventManager::OnConsentGathered += {this, &Self::HandleConsentGathered};
    EventManager::OnInitAds += {this, &Self::Initialize};
    EventManager::OnRemoteConfigUpdated += {this, &Self::HandleRemoteConfigUpdated};
}

void GameLoading::OnDisable() {
    EventManager::OnAlreadyHasConsent -= {this, &Self::HandleConsentGathered};
    EventManager::OnConsentGathered -= {this, &Self::HandleConsentGathered};
    EventManager::OnInitAds -= {this, &Self::Initialize};
    EventManager::OnRemoteConfigUpdated -= {this, &Self::HandleRemoteConfigUpdated};
}

// The tween callbacks use this object's members, so they must not run on after it is gone.
void GameLoading::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

void GameLoading::HandleConsentGathered() {
    hasConsent = true;
    if (isRemoteConfigUpdated) StartLoading();
}

void GameLoading::Initialize(bool) { HandleConsentGathered(); }

void GameLoading::HandleRemoteConfigUpdated() {
    isRemoteConfigUpdated = true;
    if (hasConsent) StartLoading();
}

void GameLoading::StartLoading() {
    // Either input may come twice in a run (a late answer after its own time-out): the menu loads once.
    if (_started) {
        Logger::Log("Loading: a repeated start-up input; the menu is loading already");
        return;
    }
    // Set before the calls below, so that an input raised during them is turned away too.
    _started = true;
    Routines::Start(*this, SlowTransititon());
    _menuSceneHandle = SceneManager::Load(std::string(GameConstants::MENU_SCENE), LoadMode::Additive);
}

void GameLoading::ShowProgress(float progress, bool withFloor) {
    if (progressBar) progressBar->SetValue(progress);
    if (progressBarFill) {
        // The slow phase measures alpha from the floor and the final fill from zero: at progress
        // 0.5 the alpha is 0.84 with the floor and 1 without. The percentage is cut down, not
        // rounded, so 100% shows only at the full value.
        const float alpha = withFloor ? (progress - kProgressFloor) * 2 : progress * 2;
        progressBarFill->SetColor(CommonUtil::ChangeAlpha(progressBarFill->color, alpha));
    }
    const int percent = withFloor && progress < kProgressFloor ? 0 : int(progress * 100);
    if (loadingText) loadingText->SetText(fmt::format("{}%", percent));
}

Routine GameLoading::SlowTransititon() {
    float progress = 0;
    // With the default 4 s this is 0.02 / 4 = 0.005 a step, so the bar stands near one half when
    // the 2 s have passed and the final fill takes over.
    const float deltaProgress = kFixedStep / maxExpectedMenuLoadTime;
    bool isReadyToBurst = false;
    const float burstReadyDuration = kBurstReadyDuration;
    // Nominal time from the start of the routine: the bar takes as long whether the menu loads fast or slowly.
    float timePassedAfterSceneLoaded = 0;
    while (true) {
        ShowProgress(progress, true);
        progress += deltaProgress;
        timePassedAfterSceneLoaded += kFixedStep;
        if (timePassedAfterSceneLoaded > burstReadyDuration) isReadyToBurst = true;
        auto step = Seconds(kFixedStep);
        co_await step;
        // Checked after the wait, so the last step also gets its full time on screen.
        if (isReadyToBurst) break;
    }
    BurstTransition();
}

void GameLoading::BurstTransition() {
    // Starts from where the slow phase left the bar, so it does not jump; without a bar the fill
    // starts from 0.
    const float from = progressBar ? progressBar->Value() : 0;
    _tweens.push_back(Tween::Virtual(*this, from, 1, loadingDuration, [this](float v) {
                          ShowProgress(v, false);
                      }).SetEase(Ease::Linear));
    // A delay as long as the fill carries the closing steps, which therefore run whether or not
    // there is a bar to show.
    auto done = Tween::Delay(*this, loadingDuration);
    done.OnComplete([this] {
        if (blackBackground) {
            // Made active at alpha 0: the cover is present but shows nothing yet.
            blackBackground->node().SetActive(true);
            blackBackground->SetColor(CommonUtil::ChangeAlpha(blackBackground->color, 0));
        }
        // Announced before the unload is requested, so listeners hear it ahead of this scene's
        // removal.
        EventManager::DoFireLoadTransitionComplete();
        // Its own scene, not the active one: a player quick to play and come home has made the menu active by now.
        SceneManager::Unload(node().GetScene().Name());
        auto hide = Tween::Delay(*this, fadeOutDuration);
        hide.OnComplete([this] {
            if (loadingScreenContainer) loadingScreenContainer->node().SetActive(false);
        });
        _tweens.push_back(hide);
    });
    _tweens.push_back(done);
}

void GameLoading::BlackScreenTransition(float delay, std::function<void()> onCompleted) {
    // Without a black image nothing is shown and onCompleted is not called.
    if (!blackBackground) return;
    Image* black = blackBackground.Get();
    black->node().SetActive(true);
    black->SetColor(CommonUtil::ChangeAlpha(black->color, 1));
    auto fade = Tween::To(
        *black, [black] { return black->color.a; },
        [black](float a) { black->SetColor(CommonUtil::ChangeAlpha(black->color, a)); }, 0, fadeOutDuration);
    // The cover stays opaque for the delay and then fades: a delay of 0.5 s with the default fade
    // of 0.3 s calls onCompleted after 0.8 s. The cover is inactive by the time the callback runs.
    fade.SetDelay(delay).OnComplete([black, onCompleted = std::move(onCompleted)] {
        black->node().SetActive(false);
        if (onCompleted) onCompleted();
    });
    _tweens.push_back(fade);
}
