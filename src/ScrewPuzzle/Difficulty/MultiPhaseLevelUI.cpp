/*
 * Draws the phases of a level as a bar with one mark per phase, driven wholly by the manager's
 * static events. The first update of a level shows the container and places the marks from the
 * screw counts it carries; later updates only move the fill. A level start removes the marks, so
 * that the next update builds new ones.
 */
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelUI.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseMilestoneUI.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

void MultiPhaseLevelUI::OnCreate() {
    MultiPhaseLevelManager::updateUIEvent += {this, &MultiPhaseLevelUI::UpdateMultiPhaseLevelUI};
    MultiPhaseLevelManager::disableMultiPhaseLevelUIEvent += {this, &MultiPhaseLevelUI::DisableMultiPhaseLevelUI};
    LevelLoader::startLevelEvent += {this, &MultiPhaseLevelUI::ClearMilestones};
}

void MultiPhaseLevelUI::OnDestroy() {
    MultiPhaseLevelManager::updateUIEvent -= {this, &MultiPhaseLevelUI::UpdateMultiPhaseLevelUI};
    MultiPhaseLevelManager::disableMultiPhaseLevelUIEvent -= {this, &MultiPhaseLevelUI::DisableMultiPhaseLevelUI};
    LevelLoader::startLevelEvent -= {this, &MultiPhaseLevelUI::ClearMilestones};
    CommonUtil::StopAllTweens(_tweens);
}

void MultiPhaseLevelUI::ClearMilestones() {
    for (auto& milestone : _milestones)
        if (milestone) Destroy(*milestone);
    _milestones.clear();
    _isBuilt = false;
    if (Slider* bar = progressBar.Get()) bar->SetValue(0, false);
}

void MultiPhaseLevelUI::UpdateMultiPhaseLevelUI(std::map<int, int> numberScrewByPhase, float progress) {
    UIRect* box = container.Get();
    if (!box) return;
    if (!box->node().ActiveSelf()) box->node().SetActive(true);
    // The marks are placed once, from the counts at the start of the level. Later counts shrink as
    // screws are done and would shift them.
    if (!_isBuilt && milestonePrefab) {
        _isBuilt = true;
        int total = 0;
        for (const auto& [phase, count] : numberScrewByPhase) total += count;
        const float width = box->Size().x;
        int reached = 0;
        // The map runs in ascending phase order, so the running sum gives each phase's end. With
        // counts {0: 4, 1: 6} and a width of 500, the marks sit at 0.4 * 500 - 250 = -50 and 1 *
        // 500 - 250 = 250, measured from the container's middle.
        for (const auto& [phase, count] : numberScrewByPhase) {
            reached += count;
            Node& milestone = SceneManager::Instantiate(milestonePrefab, &box->node(), "Milestone");
            if (auto* mark = milestone.GetInChildren<MultiPhaseMilestoneUI>(true)) mark->PhaseIndex = phase;
            const float share = total > 0 ? float(reached) / float(total) : 1;
            milestone.SetLocalPosition({share * width - width / 2, 0, 0});
            _milestones.emplace_back(&milestone);
        }
    }
    if (Slider* bar = progressBar.Get()) {
        Handle<Slider> slider = bar;
        // The fill starts from the value now shown, not from the last target. The handle is tested
        // on each step because the slider can go before the tween ends.
        _tweens.push_back(Tween::Virtual(*this, bar->Value(), progress, kFillSeconds, [slider](float value) {
            if (slider) slider->SetValue(value, false);
        }));
    }
}

void MultiPhaseLevelUI::DisableMultiPhaseLevelUI() {
    if (UIRect* box = container.Get()) box->node().SetActive(false);
}
