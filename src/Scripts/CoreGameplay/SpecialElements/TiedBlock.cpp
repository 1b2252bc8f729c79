/*
 * Holds a block in place until its ropes are cut. CutRope lowers the count and, at 0, clears
 * _isTied; from then on Move and Stop pass through to BaseBlock, where before a drag just pulsed
 * and a release did nothing.
 */
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"

#include <string>

#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/SpecialElements/BlockRope.h"
#include "Scripts/CoreGameplay/SpecialElements/RefusalPulse.h"

namespace {
// The cut ropes stay in view a moment after the block is free, so that the last cut is seen.
constexpr float kRopesGoSeconds = 0.7f;
}  // namespace

void TiedBlock::MoreLogicInAwake() {
    _isTied = true;
    ShowCount();
}

void TiedBlock::CutRope() {
    // Cuts beyond the last are ignored, so the freeing step below runs once.
    if (remainingRope <= 0) return;
    --remainingRope;
    if (remainingRope == 0) {
        _isTied = false;
        if (remainingRopeText) remainingRopeText->node().SetActive(false);
        if (remainingRopeTag) remainingRopeTag->SetActive(false);
        if (ParticleSystem* fx = breakIceFx.Get()) fx->Play();
        // The block can already move during this wait; the ropes are looked up among its children
        // when the wait ends.
        _tweens.push_back(Tween::DelayedCall(*this, kRopesGoSeconds, [this] {
            for (BlockRope* rope : node().GetAllInChildren<BlockRope>()) rope->node().SetActive(false);
        }));
    }
    ShowCount();
}

void TiedBlock::ShowCount() {
    if (remainingRopeText) remainingRopeText->SetText(std::to_string(remainingRope));
}

void TiedBlock::Move(Vec2 direction) {
    if (!_isTied) return BaseBlock::Move(direction);
    RefusalPulse::Play(node(), _isInTransition, _tweens);
}

void TiedBlock::Stop() {
    if (!_isTied) BaseBlock::Stop();
}
