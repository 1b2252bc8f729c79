#pragma once

#include <map>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Utility/CommonUtil.h"

class Slider;
class UIRect;

/// The progress bar of a multi-phase level, with a milestone where each phase ends.
class MultiPhaseLevelUI : public Component {
public:
    static constexpr float kFillSeconds = 0.3f;

    Handle<UIRect> container;
    Handle<Slider> progressBar;
    /// A milestone: a rect with a MultiPhaseMilestoneUI.
    Template milestonePrefab;

    void UpdateMultiPhaseLevelUI(std::map<int, int> numberScrewByPhase, float progress);
    void DisableMultiPhaseLevelUI();
    int MilestoneCount() const { return int(_milestones.size()); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// A new level builds its own milestones.
    void ClearMilestones();

    std::vector<Handle<Node>> _milestones;
    bool _isBuilt = false;
    CommonUtil::TweenList _tweens;
};
