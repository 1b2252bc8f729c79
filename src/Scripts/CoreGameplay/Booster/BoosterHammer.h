#pragma once

#include <functional>
#include <memory>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Utility/CommonUtil.h"

class BoosterHammerMaterialPropertyBlock;
class ParticleSystem;
template <class T>
class Pool;

/// The hammer booster's model: it swings in over the tapped block, draws back, strikes it and leaves. The strike is
/// the moment the caller's completion runs; the end of the swing, which gives the input back, raises OnBreakObject,
/// once per use whatever was struck.
///
/// The hammer never goes under the block it strikes: it stands over the block's place (blocks hold still while it
/// swings), so a block that leaves with its level cannot take the hammer with it and the hammer always returns to its
/// pool.
class BoosterHammer : public Component {
public:
    // The swing, in seconds from the call and world units.
    static constexpr Vec3 kStartOffset{0, 5, -4};
    static constexpr Vec3 kRaisedEuler{90, 0, 0};
    static constexpr Vec3 kDrawnBackEuler{0, 90, -40};
    static constexpr Vec3 kStrikeEuler{0, 90, 120};
    static constexpr Vec3 kReboundEuler{0, 90, -30};
    static constexpr float kGrowScale = 4;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kTurnDelay = 0.05f;
    static constexpr float kDrawBackSeconds = 0.45f;
    static constexpr float kWindUpShare = 0.8f;
    static constexpr float kStrikeSeconds = 0.3f;
    static constexpr float kReboundShare = 1.25f;
    static constexpr float kReboundSeconds = 0.25f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kPutAwaySeconds = 0.45f;
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeStrength = 1;
    static constexpr int kShakeVibrato = 10;
    /// The burst flies up from a little over the block, and goes back to its pool after a while.
    static constexpr float kBurstLift = 2.5f;
    static constexpr float kBurstSeconds = 1.5f;

    /// The strike's burst, spawned from a pool of the hammer's own.
    Template hitFx;
    Handle<BoosterHammerMaterialPropertyBlock> boosterHammerMaterialPropertyBlock;

    BoosterHammer();
    ~BoosterHammer() override;

    /// Swings at `target` and runs `onCompletedAction` at the strike.
    void HitTarget(Node& target, std::function<void()> onCompletedAction);
    /// The strike's sound and burst at `point`.
    void PlayHitFx(Vec3 point);
    /// Dissolves the hammer away.
    void Dissolve();

protected:
    void OnCreate() override;
    /// Taken back into its pool: whatever of the swing was left goes.
    void OnDisable() override { CommonUtil::StopAllTweens(_tweens); }
    void OnDestroy() override;

private:
    void Strike(Vec3 targetPosition, const std::function<void()>& onCompletedAction);
    void PutAway();

    Handle<Node> _initialParent;
    std::unique_ptr<Pool<ParticleSystem>> _bursts;
    CommonUtil::TweenList _tweens;
};
