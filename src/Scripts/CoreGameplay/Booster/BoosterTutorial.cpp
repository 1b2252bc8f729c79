/*
 * Runs a booster's introduction from the claim to the first use. Claim raises the
 * completed-tutorial event, which this object hears itself: FlyIcon then sends the icon to the
 * button while Claim fades the panel out and the button in. PulseHand beats the hand until
 * UseBooster sets _isUsedBooster, fades the rest away and passes the booster type on. The stored
 * tutorial flag is only read here; BoosterItemUI writes it after the claim.
 */
#include "Scripts/CoreGameplay/Booster/BoosterTutorial.h"

#include "Kit/Events/BoosterEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BoosterItemUI.h"

namespace {
using Self = BoosterTutorial;

// The start value is set at once, not on the tween's first step, so the group does not flash at
// its old alpha.
TweenHandle Fade(CanvasGroup& group, float from, float to, float seconds) {
    group.alpha = from;
    return Tween::To(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, seconds);
}

// Starts from whatever alpha the image has now, so a dimmed background fades from its own
// strength.
TweenHandle Fade(Image& image, float to, float seconds) {
    return Tween::To(
        image, [&image] { return image.color.a; }, [&image](float a) { image.SetAlpha(a); }, to, seconds);
}
}  // namespace

void BoosterTutorial::OnCreate() {
    if (claimButton) claimButton->onClick.AddListener(this, &Self::Claim);
    if (boosterButton) boosterButton->onClick.AddListener(this, &Self::UseBooster);
    if (canvasGroupBooster) {
        canvasGroupBooster->alpha = 0;
        // The highlighted button stays dead until Claim has faded it in, so the booster cannot be
        // used from here before the claim.
        canvasGroupBooster->interactable = false;
    }
    // A tutorial already claimed in an earlier session switches itself off here.
    if (Preferences::GetInt(BoosterItemUI::TutorialShownKey(int(boosterType))) == 1) node().SetActive(false);
}

// Subscribed only while enabled, so a tutorial that has switched itself off flies no icon.
void BoosterTutorial::OnEnable() { EventManager::OnCompletedBoosterTutorial += {this, &Self::FlyIcon}; }

void BoosterTutorial::OnDisable() { EventManager::OnCompletedBoosterTutorial -= {this, &Self::FlyIcon}; }

void BoosterTutorial::OnDestroy() {
    for (const Handle<Button>* button : {&claimButton, &boosterButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    // The tweens' callbacks hold this object, so none may run after it is gone.
    CommonUtil::StopAllTweens(_tweens);
}

void BoosterTutorial::Claim() {
    // A second tap during the fade would otherwise raise the claim again.
    if (hasClaimed) return;
    hasClaimed = true;
    EventManager::DoFireCompletedBoosterTutorial(boosterType);
    if (canvasGroup) {
        // The fading panel lets touches through at once, so it does not block what lies beneath
        // it.
        canvasGroup->blocksRaycasts = false;
        _tweens.push_back(Fade(*canvasGroup, 1, 0, kFadeSeconds));
    }
    if (!canvasGroupBooster) return;
    // The button takes taps, and the hand starts to pulse, only once the fade of 0.3 s is over.
    _tweens.push_back(Fade(*canvasGroupBooster, 0, 1, kFadeSeconds).OnComplete([this] {
        canvasGroupBooster->interactable = true;
        Routines::Start(*this, PulseHand());
    }));
}

// Every tutorial that is up hears every claim: there is only ever one up, on its booster's unlock level.
void BoosterTutorial::FlyIcon(GameEnum::BoosterType /*type*/) {
    UIRect* icon = boosterAnimatedIcon.Get();
    if (!icon) return;
    icon->node().SetActive(true);
    // The hand is out of sight while the icon flies and comes back after the button's bump.
    if (tutorialHandImage) tutorialHandImage->node().SetActive(false);
    // Anchored positions are compared directly, so the icon lands on the button only if both are
    // anchored alike under matching parents. Without a button the icon shrinks where it is.
    const Vec2 target = boosterButton ? boosterButton->Get<UIRect>()->AnchoredPosition() : icon->AnchoredPosition();
    // The icon lands about 1 s after the claim (0.4 + 0.6), the same second BoosterItemUI waits
    // before it opens the padlock. The bump adds 0.2 s up and 0.2 s down.
    _tweens.push_back(Tween::Scale(*icon, kFlightScale, kFlightSeconds).SetDelay(kFlightDelay).SetEase(Ease::Linear));
    _tweens.push_back(Tween::To(
                          *icon, [icon] { return icon->AnchoredPosition(); },
                          [icon](Vec2 p) { icon->SetAnchoredPosition(p); }, target, kFlightSeconds)
                          .SetDelay(kFlightDelay)
                          .SetEase(Ease::InBack)
                          .OnComplete([this] {
                              if (!boosterButton) return;
                              Node& button = boosterButton->node();
                              auto bump = Tween::NewSequence(*this);
                              bump.Append(Tween::Scale(button, kBumpScale, kBumpSeconds).SetEase(Ease::Linear))
                                  .Append(Tween::Scale(button, 1.f, kBumpSeconds).SetEase(Ease::Linear))
                                  .OnComplete([this] {
                                      if (boosterAnimatedIcon) boosterAnimatedIcon->node().SetActive(false);
                                      if (tutorialHandImage) tutorialHandImage->node().SetActive(true);
                                  });
                          }));
}

// As it always has: every check while a half of the pulse runs starts that half again, so the hand eases on.
Routine BoosterTutorial::PulseHand() {
    while (!_isUsedBooster) {
        if (UIRect* hand = tutorialHand.Get()) {
            // Phase 0 grows the hand to 1.3 and phase 1 brings it back to 1. The phase changes
            // only when a tween completes, not on each check.
            if (_pulsePhase == 0)
                _tweens.push_back(
                    Tween::Scale(*hand, kPulseScale, kPulseSeconds).OnComplete([this] { _pulsePhase = 1; }));
            else
                _tweens.push_back(Tween::Scale(*hand, 1.f, kPulseSeconds).OnComplete([this] { _pulsePhase = 0; }));
        }
        // Each pass adds a tween, about ten a second, so finished ones are cleared out to keep the
        // list from growing while the player waits.
        std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
        co_await Seconds(kPulseCheckSeconds);
    }
}

void BoosterTutorial::UseBooster() {
    if (_isUsedBooster) return;
    // Also ends PulseHand, which looks at this flag at its next check, at most about 0.1 s later.
    _isUsedBooster = true;
    if (canvasGroupBooster) canvasGroupBooster->interactable = false;
    if (blackBackground) _tweens.push_back(Fade(*blackBackground, 0, kFadeSeconds));
    // The object must stay active until the hand has faded, so it is switched off on completion;
    // with no hand to wait for, it goes at once.
    if (tutorialHandImage)
        _tweens.push_back(Fade(*tutorialHandImage, 0, kFadeSeconds).OnComplete([this] { node().SetActive(false); }));
    else
        node().SetActive(false);
    // Raised without waiting for the fades, so the booster's mode opens while the tutorial is
    // still disappearing.
    useBoosterType.Invoke(boosterType);
}
