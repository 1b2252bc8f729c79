/*
 * Animates one screw's outline between the resting and the full width. ShowOutline and HideOutline
 * share a single tween, and the loosening event closes the outline and blocks later shows.
 */
#include "ScrewPuzzle/Screws/ScrewOutline.h"

#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "ScrewPuzzle/Screws/ScrewMaterialPropertyBlock.h"
#include "ScrewPuzzle/Screws/ScrewServiceLocator.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"
#include "Scripts/Utility/CommonUtil.h"

void ScrewOutline::OnCreate() { BaseScrew::screwStartLoosenedEvent += {this, &ScrewOutline::OnScrewStartLoosened}; }

void ScrewOutline::OnDestroy() {
    BaseScrew::screwStartLoosenedEvent -= {this, &ScrewOutline::OnScrewStartLoosened};
    CommonUtil::StopTween(_outlineTween);
}

void ScrewOutline::ShowOutline() {
    if (_isScrewLoosed) return;
    TweenWidth(ScrewMaterialPropertyBlock::kRestingOutlineWidth, outlineWidth);
    _isOutlined = true;
}

void ScrewOutline::HideOutline() {
    TweenWidth(outlineWidth, ScrewMaterialPropertyBlock::kRestingOutlineWidth);
    _isOutlined = false;
}

// The running tween is stopped first so that two never write the width together. The new one
// starts from the given width, not from wherever the old one had got to.
void ScrewOutline::TweenWidth(float from, float to) {
    CommonUtil::StopTween(_outlineTween);
    ScrewServiceLocator* locator = screwServiceLocator.Get();
    Handle<ScrewMaterialPropertyBlock> look = locator ? locator->screwMaterialPropertyBlock : nullptr;
    _outlineTween = Tween::Virtual(*this, from, to, kSeconds, [look](float width) {
        if (look) look->SetOutlineWidth(width);
    });
}

void ScrewOutline::OnScrewStartLoosened(int instanceId) {
    // The event is shared by all screws, so the id picks out this one.
    if (instanceId != InstanceId(node())) return;
    if (_isOutlined) HideOutline();
    _isScrewLoosed = true;
}
