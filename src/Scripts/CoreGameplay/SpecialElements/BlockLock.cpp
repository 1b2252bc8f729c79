/*
 * Listens for released keys, flies each one to the lock through a tween sequence and lowers the
 * count when the sequence completes.
 */
#include "Scripts/CoreGameplay/SpecialElements/BlockLock.h"

#include <string>

#include "Platform/Tween/Tween.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/SpecialElements/Key.h"

namespace {
const Vec3 kKeyTurnOnTheWay{90, 0, -90};
constexpr float kKeyTurnSeconds = 0.3f;
const Vec3 kKeyAbove{0, 2, 0};
constexpr float kKeyStepSeconds = 0.15f;
const Vec3 kKeyTurnInHole{90, 0, 0};
constexpr float kKeyTwistSeconds = 0.4f;
}  // namespace

void BlockLock::OnCreate() { Key::unlockWithKeyEvent += {this, &BlockLock::UnlockWithAKey}; }

void BlockLock::OnDestroy() { Key::unlockWithKeyEvent -= {this, &BlockLock::UnlockWithAKey}; }

void BlockLock::UnlockWithAKey(Key* key) {
    if (!key) return;
    Node& flying = key->node();
    const Vec3 lock = node().Position();
    // This turn runs beside the sequence: its 0.3 seconds match the two moves of 0.15, so it is
    // over when the twist in the hole begins.
    Tween::Rotation(flying, kKeyTurnOnTheWay, kKeyTurnSeconds);
    Tween::NewSequence(*this)
        .Append(Tween::Position(flying, lock + kKeyAbove, kKeyStepSeconds))
        .Append(Tween::Position(flying, lock, kKeyStepSeconds))
        .Append(Tween::Rotation(flying, kKeyTurnInHole, kKeyTwistSeconds))
        .OnComplete([this, arrived = Handle<Key>(key)] {
            // Reached 0.7 seconds after release. The count drops even if the key has been
            // destroyed by then; the handle only guards hiding it.
            --remainingKeyToUnlock;
            if (remainingKeyToUnlockText) remainingKeyToUnlockText->SetText(std::to_string(remainingKeyToUnlock));
            if (arrived) arrived->node().SetActive(false);
        });
}
