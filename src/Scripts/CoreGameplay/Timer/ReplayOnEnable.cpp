/*
 * Restarts each tween animation on and below the node whenever it is enabled.
 */
#include "Scripts/CoreGameplay/Timer/ReplayOnEnable.h"

#include "Platform/Tween/TweenAnimation.h"

void ReplayOnEnable::OnEnable() {
    for (TweenAnimation* animation : node().GetAllInChildren<TweenAnimation>()) animation->Restart();
}
