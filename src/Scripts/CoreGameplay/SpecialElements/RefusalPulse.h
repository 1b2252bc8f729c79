#pragma once

#include "Scripts/Utility/CommonUtil.h"

class Node;

namespace RefusalPulse {

/// A held-back block that a finger tries to drag swells to 1.1 times its size and back in 0.3 s, one swell at a
/// time: `inTransition` is set while it plays. The tween goes into the block's own list, so it ends with the block.
void Play(Node& block, bool& inTransition, CommonUtil::TweenList& tweens);

}  // namespace RefusalPulse
