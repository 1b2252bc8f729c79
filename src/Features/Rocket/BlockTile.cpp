/*
 * Turns a finger press into a pick: a ray through the finger finds the mark under it, and the
 * split above that mark decides whether to take it.
 */
#include "Features/Rocket/BlockTile.h"

#include "Features/Rocket/BlockSplit.h"
#include "Kit/Events/BlockEvents.h"
#include "Platform/Input/FingerInput.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"

void BlockTile::OnEnable() {
    FingerInput::onFingerDown.Add(*this, [this](const Finger& finger) { OnFingerDown(finger); });
}

void BlockTile::OnDisable() { FingerInput::onFingerDown.Remove(*this); }

// Looked up anew at each use, so a mark moved under another block finds that block's split.
BlockSplit* BlockTile::FindSplit() {
    blockSplit = node().GetInParent<BlockSplit>();
    return blockSplit.Get();
}

void BlockTile::OnFingerDown(const Finger& finger) {
    if (finger.overUI) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    ray = camera->ScreenPointToRay(Vec3(finger.screenPosition, 0));
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Physics::kInfinity, Layers::Mask(kLayer));
    // Each enabled mark hears the press and casts its own ray; only the one that was hit goes on.
    if (!hit || &hit->collider->node() != &node()) return;
    BlockSplit* split = FindSplit();
    // A refused pick fires no event, so the marks stay up for another try.
    if (split && split->RemoveTile(this)) EventManager::DoFireHideBlockTargets(this);
}

void BlockTile::PotentialTargetForPreLevelRocket(Vec3 startPos) {
    node().SetActive(true);
    if (BlockSplit* split = FindSplit()) split->RemoveTilePreLevel(this, startPos);
}
