#pragma once

#include <functional>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class BoosterHammerMaterialPropertyBlock;
class Node;

/// The magnet booster's model: it flies in over the board, settles, wobbles while it pulls the blocks of the tapped
/// colour into itself, and dissolves. The pull is the moment the caller's completion runs, with the magnet's place;
/// the end of the dissolve gives the input back.
///
/// It hovers where the camera sees it whatever the board's size: high over the board, in the upper middle of the
/// screen, flying in from the right.
class BoosterVacumn : public Component {
public:
    // The flight and the pull, in seconds from the call.
    static constexpr float kHoverHeight = 12.5f;
    /// Where it hovers on the screen (viewport height), and how far to the right it comes in from.
    static constexpr float kHoverViewportY = 0.6f;
    static constexpr float kEntryOffsetX = 25;
    /// How far ahead of its origin the model's middle lies.
    static constexpr float kModelAhead = 6.5f;
    static constexpr Vec3 kEntryEuler{0, 30, 0};
    static constexpr Vec3 kSettledEuler{0, 0, 0};
    static constexpr Vec3 kLeanEuler{0, -2.5f, 0};
    static constexpr Vec3 kWobbleEuler{0, 2.5f, 0};
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kSettleDelay = 0.15f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kLeanSeconds = 0.125f;
    static constexpr float kWobbleSeconds = 0.15f;
    static constexpr int kWobbleLoops = 24;
    static constexpr float kDissolveAfter = 0.5f;
    static constexpr float kPullAfter = 0.75f;
    static constexpr float kUndimAfter = 0.75f;
    static constexpr float kFreeAfter = 1;

    Handle<BoosterHammerMaterialPropertyBlock> boosterVacumnMaterialPropertyBlock;
    /// The suction's particles, shown while it pulls.
    std::vector<Handle<Node>> particlesObjs;

    /// The magnet has started: the booster bar takes its banner away.
    static inline Event<> vacumnBannerUIEvent;

    /// Plays the magnet and runs `onCompletedAction` with its place at the pull.
    void Vacumn(std::function<void(Vec3)> onCompletedAction);
    void Dissolve();
    /// The pull's sound.
    void PlayHitFx();

    /// Where it hovers over the current board.
    static Vec3 HoverPoint();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DisableBreakBlockMode();

    CommonUtil::TweenList _tweens;
};
