/*
 * Pops a panel in and out by scaling it past its full size, with a fade on its canvas group. Show
 * and Hide share one busy flag: a call made while either is running is dropped, and its callback
 * is not called. Input stays off from the start of either one until a Show has finished.
 */
#include "Scripts/UI/Widgets/ScaleTransition.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/CommonUtil.h"

void ScaleTransition::Show(std::function<void()> onCompleted) {
    if (_isInTransition || !target) return;
    _isInTransition = true;
    Node& panel = target->node();
    panel.SetActive(true);
    panel.SetLocalScale(0);
    SetInteractable(false);
    SetAlpha(0);
    const float half = duration * 0.5f;
    auto grow = Tween::NewSequence(*this);
    grow.Append(Tween::Scale(panel, kOvershootScale, half)).Append(Tween::Scale(panel, 1.f, half));
    grow.OnComplete([this, onCompleted = std::move(onCompleted)] {
        // Cleared before the callback runs, so the callback may itself call Hide.
        _isInTransition = false;
        SetInteractable(true);
        if (onCompleted) onCompleted();
    });
    _tweens.push_back(grow);
    // The fade takes only the first half: with a duration of 0.4 the panel is opaque at 0.2, at
    // the peak of the overshoot.
    _tweens.push_back(Tween::To(
        *this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 1.f, half));
}

void ScaleTransition::Hide(std::function<void()> onCompleted) {
    if (_isInTransition || !target) return;
    _isInTransition = true;
    SetInteractable(false);
    Node& panel = target->node();
    const float half = duration * 0.5f;
    _tweens.push_back(
        Tween::Scale(panel, kOvershootScale, half).OnComplete([this, half, onCompleted = std::move(onCompleted)] {
            if (!target) return;
            SetAlpha(1);
            _tweens.push_back(Tween::To(
                *this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.f, half));
            // Shrinking waits for the swell to end and runs alongside the fade, so the panel stays
            // opaque for the first half.
            _tweens.push_back(Tween::Scale(target->node(), kHideScale, half).OnComplete([this, onCompleted] {
                if (target) target->node().SetActive(false);
                _isInTransition = false;
                if (onCompleted) onCompleted();
            }));
        }));
}

void ScaleTransition::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

void ScaleTransition::SetInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->interactable = interactable;
}

void ScaleTransition::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

// Without a group the alpha reads as 1 and writes do nothing, so the scaling plays alone.
float ScaleTransition::Alpha() const { return canvasGroup ? canvasGroup->alpha : 1.f; }
