/*
 * Fades a panel out on press and back in on release, hiding the coins and lives at once but
 * showing them again after the panel has fully returned. A press, a release and a new enable each
 * drop the running fade first, so two fades never pull on the same alpha.
 */
#include "Features/Revive/FadeOnTap.h"

#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"

namespace {
TweenHandle Fade(CanvasGroup& group, float alpha) {
    // Both lambdas hold the group by reference, so the group has to outlive the tween.
    return Tween::To(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha,
        FadeOnTap::kFadeSeconds);
}
}  // namespace

void FadeOnTap::OnEnable() {
    KillFade();
    if (!groupToFade) return;
    // Undoes a fade that was cut short when the component was last disabled.
    groupToFade->interactable = true;
    groupToFade->alpha = 1;
}

void FadeOnTap::OnDestroy() { KillFade(); }

void FadeOnTap::KillFade() {
    if (fadeTween.IsAlive()) fadeTween.Kill();
    fadeTween = {};
}

void FadeOnTap::OnPointerDown(PointerEventData&) {
    KillFade();
    EventManager::DoFireHideCurrency(Currency::Coins);
    EventManager::DoFireHideCurrency(Currency::Lives);
    CanvasGroup* group = groupToFade.Get();
    if (!group) return;
    fadeTween = Fade(*group, 0).OnComplete([this] {
        // Input is turned off after the full fade of 0.5 seconds.
        if (groupToFade) groupToFade->interactable = false;
    });
}

void FadeOnTap::OnPointerUp(PointerEventData&) {
    KillFade();
    CanvasGroup* group = groupToFade.Get();
    if (!group) return;
    // Set before the fade in, so the panel takes input again while it is still partly clear.
    group->interactable = true;
    fadeTween = Fade(*group, 1).OnComplete([] {
        EventManager::DoFireShowCurrency(Currency::Coins);
        EventManager::DoFireShowCurrency(Currency::Lives);
    });
}
