/*
 * Counts keys off a locked block and refuses drags until the count reaches 0. Between awake and
 * destroy the block listens to Key::unlockWithKeyEvent: UnlockWithAKey flies the announced key
 * over, KeyArrived counts it when the flight ends, and the arrival that makes the count 0 runs
 * OpenWithKey. UnlockWithoutAKey takes its step from the same counter at once and has a plainer
 * opening of its own. While _isLocked is set, Move and Stop do not reach BaseBlock.
 */
#include "Scripts/CoreGameplay/SpecialElements/LockedBlock.h"

#include <string>

#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/SpecialElements/Key.h"
#include "Scripts/CoreGameplay/SpecialElements/RefusalPulse.h"

namespace {

// A key's flight: it turns to lie along its way as it rises high over the lock, drops in front of it and turns into
// the keyhole.
const Vec3 kKeyTurnOnTheWay{90, 0, -90};
constexpr float kKeyTurnSeconds = 0.3f;
constexpr float kKeyRise = 5;
constexpr float kKeyRiseSeconds = 0.4f;
const Vec3 kKeyHoleOffset{-0.25f, 3, -2};
constexpr float kKeyDropSeconds = 0.3f;
const Vec3 kKeyTurnInHole{90, 0, 90};
constexpr float kKeyTwistSeconds = 0.2f;

// The opening with the last key: the shackle springs up and swings aside, then everything drops through the board.
constexpr float kShackleLift = 0.4f;
constexpr float kShackleLiftSeconds = 0.05f;
const Vec3 kShackleSwung{0, 0, -90};
constexpr float kShackleSwingSeconds = 0.2f;
constexpr float kDropDepth = 5;
constexpr float kLabelDropSeconds = 0.3f;
constexpr float kChainDropSeconds = 0.2f;
// Opened by a booster, lock, label and chains drop together.
constexpr float kBoosterDropSeconds = 0.3f;

}  // namespace

void LockedBlock::MoreLogicInAwake() {
    Key::unlockWithKeyEvent += {this, &LockedBlock::UnlockWithAKey};
    _isLocked = true;
    ShowCount();
}

void LockedBlock::MoreLogicOnDestroy() { Key::unlockWithKeyEvent -= {this, &LockedBlock::UnlockWithAKey}; }

// The count drops on arrival, not here, so several keys can be in the air for one lock. With one
// key needed and two let go together, the first to land opens the block and the second takes the
// count to -1, which opens nothing.
void LockedBlock::UnlockWithAKey(Key* key) {
    if (!key) return;
    Node& flying = key->node();
    if (!_isLocked) {
        flying.SetActive(false);
        return;
    }
    // The lock's position is read once, at take-off. For a lock at (2, 0, 4) the key rises to (2,
    // 5, 4), then drops to (1.75, 3, 2). The turn on the way takes 0.3 s beside the 0.4 s rise, so
    // it is over before the turn in the keyhole starts.
    const Vec3 lock = node().Position();
    Tween::Rotation(flying, kKeyTurnOnTheWay, kKeyTurnSeconds);
    Tween::NewSequence(*this)
        .Append(Tween::Position(flying, lock + Vec3(0, kKeyRise, 0), kKeyRiseSeconds).SetEase(Ease::OutQuart))
        .Append(Tween::Position(flying, lock + kKeyHoleOffset, kKeyDropSeconds))
        .Append(Tween::Rotation(flying, kKeyTurnInHole, kKeyTwistSeconds))
        .OnComplete([this, arrived = Handle<Key>(key)] {
            if (arrived) KeyArrived(*arrived);
        });
}

void LockedBlock::KeyArrived(Key& key) {
    --remainingKeyToUnlock;
    PlayFx();
    ShowCount();
    key.node().SetActive(false);
    if (remainingKeyToUnlock == 0) OpenWithKey();
}

void LockedBlock::OpenWithKey() {
    // Cleared before the animation, so the block can be dragged while the shackle still swings,
    // and a key let go from now on is hidden instead of flown.
    _isLocked = false;
    Node* lock = blockLock.Get();
    // With no shackle to swing, the padlock is switched off and the label and chains drop straight
    // away.
    if (!lock || lock->ChildCount() == 0) {
        if (lock) lock->SetActive(false);
        if (remainingKeyToUnlockText) DropAway(remainingKeyToUnlockText->node(), kLabelDropSeconds);
        for (const auto& chain : chains)
            if (chain) DropAway(*chain, kChainDropSeconds);
        PlayFx();
        return;
    }
    Node& shackle = lock->Child(0);
    Tween::NewSequence(*this)
        .Append(Tween::PositionZ(shackle, shackle.Position().z + kShackleLift, kShackleLiftSeconds))
        .Append(Tween::LocalRotation(shackle, kShackleSwung, kShackleSwingSeconds))
        .AppendCallback([this] {
            if (blockLock) blockLock->SetActive(false);
            if (remainingKeyToUnlockText) DropAway(remainingKeyToUnlockText->node(), kLabelDropSeconds);
            for (const auto& chain : chains)
                if (chain) DropAway(*chain, kChainDropSeconds);
            PlayFx();
        });
}

void LockedBlock::UnlockWithoutAKey() {
    // A count of 2 becomes 1 and just shows; 1 becomes 0 and opens. Unlike a key's step, the
    // effect plays at the opening alone.
    --remainingKeyToUnlock;
    ShowCount();
    if (remainingKeyToUnlock != 0) return;
    _isLocked = false;
    if (blockLock) DropAway(*blockLock, kBoosterDropSeconds);
    if (remainingKeyToUnlockText) DropAway(remainingKeyToUnlockText->node(), kBoosterDropSeconds);
    for (const auto& chain : chains)
        if (chain) DropAway(*chain, kBoosterDropSeconds);
    PlayFx();
}

void LockedBlock::DropAway(Node& part, float seconds) {
    _tweens.push_back(Tween::PositionY(part, part.Position().y - kDropDepth, seconds));
}

void LockedBlock::ShowCount() {
    if (remainingKeyToUnlockText) remainingKeyToUnlockText->SetText(std::to_string(remainingKeyToUnlock));
}

void LockedBlock::PlayFx() {
    if (ParticleSystem* fx = breakIceFx.Get()) fx->Play();
}

void LockedBlock::Move(Vec2 direction) {
    if (!_isLocked) return BaseBlock::Move(direction);
    RefusalPulse::Play(node(), _isInTransition, _tweens);
}

void LockedBlock::Stop() {
    if (!_isLocked) BaseBlock::Stop();
}
