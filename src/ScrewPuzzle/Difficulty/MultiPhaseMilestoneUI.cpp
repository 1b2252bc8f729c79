/*
 * Swaps a milestone's two images when its phase is completed. The done image starts hidden; the
 * manager's event reaches every milestone, and the one whose index matches cross-fades from the
 * in-progress image to it.
 */
#include "ScrewPuzzle/Difficulty/MultiPhaseMilestoneUI.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"

namespace {
// The handle is captured by value and tested in both lambdas, so a fade outlives its image without
// touching it.
TweenHandle FadeTo(const Tracked& owner, const Handle<Image>& image, float alpha, float seconds) {
    return Tween::To(
        owner, [image] { return image ? image->color.a : 0.f; },
        [image](float a) {
            if (image) image->SetAlpha(a);
        },
        alpha, seconds);
}
}  // namespace

void MultiPhaseMilestoneUI::OnCreate() {
    MultiPhaseLevelManager::phaseCompletedEvent += {this, &MultiPhaseMilestoneUI::OnPhaseCompleted};
    if (Image* done = doneImage.Get()) done->node().SetActive(false);
}

void MultiPhaseMilestoneUI::OnDestroy() {
    MultiPhaseLevelManager::phaseCompletedEvent -= {this, &MultiPhaseMilestoneUI::OnPhaseCompleted};
    CommonUtil::StopAllTweens(_tweens);
}

void MultiPhaseMilestoneUI::OnPhaseCompleted(int nextPhase) {
    // Despite its name, the argument is the phase just completed: the manager sends it before it
    // moves on.
    if (nextPhase != PhaseIndex) return;
    if (Image* done = doneImage.Get()) {
        done->node().SetActive(true);
        // Starting from 0 keeps the image from flashing at full strength before its fade.
        done->SetAlpha(0);
    }
    _tweens.push_back(FadeTo(*this, inProgressImage, 0, transitionDuration));
    _tweens.push_back(FadeTo(*this, doneImage, 1, transitionDuration));
}
