#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class Image;

/// A phase's mark on the progress bar: in progress, then done.
class MultiPhaseMilestoneUI : public Component {
public:
    Handle<Image> inProgressImage;
    Handle<Image> doneImage;
    float transitionDuration = 0.3f;
    int PhaseIndex = 0;

    void OnPhaseCompleted(int nextPhase);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    CommonUtil::TweenList _tweens;
};
