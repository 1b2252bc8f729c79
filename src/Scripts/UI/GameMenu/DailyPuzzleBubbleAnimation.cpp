#include "Scripts/UI/GameMenu/DailyPuzzleBubbleAnimation.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/UIRect.h"

void DailyPuzzleBubbleAnimation::OnCreate() { rectt = Get<UIRect>(); }

void DailyPuzzleBubbleAnimation::OnEnable() {
    // One bob at a time: showing the bubble again must not add a second one fighting the first.
    if (_bob.IsAlive()) _bob.Kill();
    _bob = Tween::LocalPositionY(node(), EndValue, dur).SetLoops(-1, LoopType::Yoyo);
}

void DailyPuzzleBubbleAnimation::OnDisable() {
    if (_bob.IsAlive()) _bob.Pause();
}
