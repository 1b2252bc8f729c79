/*
 * Reacts to a matching block entering a gate tile by dipping the whole gate and playing the crush
 * effect. The dip moves the gate's shared root, reached through the locator, and is timed by the
 * game configuration, while the effect follows the exit time.
 */
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Level/GameGeneralConfiguration.h"

namespace {

// The crush effect plays for this share of an exit's time.
constexpr float kEffectShare = 0.5f;
// The gate goes down in this share of its movement time, and waits as long again before it comes back up.
constexpr float kLowerShare = 0.5f;

const GameConfig& Config() {
    static const GameConfig defaults;
    return Configs::GameConfigs ? *Configs::GameConfigs : defaults;
}

}  // namespace

void BarricadeTile::OnCreate() {
    // A box 1 wide becomes 0.9, leaving a gap of 0.05 on each side.
    if (BoxCollider* box = Get<BoxCollider>()) box->size *= kTriggerShrink;
    // Only the height is used later, so the gate may still settle on the grid in x and z after
    // this.
    if (barricadeServiceLocator) initalPosition = barricadeServiceLocator->node().Position();
}

void BarricadeTile::OnTriggerEnter(Collider& other) {
    const BaseBlock* block = BaseBlock::Of(other);
    if (!block || block->Faction() != Faction() || !block->blockProperty.IsReadyTriggerDisintegrateFx()) return;
    MoveDownToCrush();
    PlayDisintegrationFx();
}

void BarricadeTile::MoveDownToCrush() {
    if (!barricadeServiceLocator) return;
    TweenTarget gate(barricadeServiceLocator->node());
    gate.owner = this;
    const GameConfig& config = Config();
    // The target is measured from the stored height, not the current one, so several tiles
    // crushing together do not sink the gate further.
    Tween::PositionY(gate, initalPosition.y - config.BlockLoweringHeight, config.GateMovementTime * kLowerShare);
    // This delay counts from the start of the dip, not from its end.
    Tween::DelayedCall(*this, config.GateRestoreTimeDelay, [this] { RestoreGateSize(); });
}

void BarricadeTile::RestoreGateSize() {
    if (!barricadeServiceLocator) return;
    TweenTarget gate(barricadeServiceLocator->node());
    gate.owner = this;
    const float seconds = Config().GateMovementTime;
    // With a movement time of 0.4 the gate waits 0.2 seconds, then rises over 0.4.
    Tween::PositionY(gate, initalPosition.y, seconds).SetDelay(seconds * kLowerShare);
}

void BarricadeTile::PlayDisintegrationFx() {
    ParticleSystem* effect = disintegrationFx.Get();
    if (!effect) return;
    effect->Play();
    Tween::DelayedCall(*this, kEffectShare * GameGeneralConfiguration::DISINTEGRATION_TIME,
                       [effect = Handle<ParticleSystem>(effect)] {
                           // The handle is tested again because the effect may be gone by the time
                           // the delay ends.
                           if (effect) effect->Stop();
                       });
}
