/*
 * Plays one swell-and-return on a block and ignores further calls until it has ended.
 */
#include "Scripts/CoreGameplay/SpecialElements/RefusalPulse.h"

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"

namespace {
constexpr float kSwell = 1.1f;
constexpr float kHalfPulseSeconds = 0.15f;
}  // namespace

void RefusalPulse::Play(Node& block, bool& inTransition, CommonUtil::TweenList& tweens) {
    if (inTransition) return;
    inTransition = true;
    // Two Yoyo loops of 0.15 s go up and back, so the block ends at its starting scale.
    tweens.push_back(Tween::Scale(block, block.LocalScale() * kSwell, kHalfPulseSeconds)
                         .SetLoops(2, LoopType::Yoyo)
                         .OnComplete([&inTransition] { inTransition = false; }));
}
