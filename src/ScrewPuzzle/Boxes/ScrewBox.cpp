/*
 * Runs one box from its fit to the camera, through unlocking, to its closing animation and return
 * to the pool. The slot and unlock events are static and reach every listening box, so their
 * handlers compare the instance id before acting. Completion goes through a coroutine and a tween
 * sequence to FinishCompletion, which tells the row before the box is put away. The camera fit
 * writes _initialScale; the squat and the resets read it, so the fitted size survives each
 * animation.
 */
#include "ScrewPuzzle/Boxes/ScrewBox.h"

#include <algorithm>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Boxes/ScrewBoxFaction.h"
#include "ScrewPuzzle/Boxes/ScrewBoxServiceLocator.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Boxes/ScrewBoxUI.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraManager.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"

void ScrewBox::OnCreate() {
    ScrewBoxCameraManager::setCameraEvent += {this, &ScrewBox::OnScrewBoxCameraSet};
    ScrewBoxSlot::screwBoxCompleteEvent += {this, &ScrewBox::OnScrewBoxCompleted};
    ScrewBoxUI::unlockScrewBox += {this, &ScrewBox::Unlock};
    _initialScale = node().LocalScale();
    if (Node* lid = boxLid.Get()) lid->SetActive(false);
}

void ScrewBox::OnDestroy() {
    ScrewBoxCameraManager::setCameraEvent -= {this, &ScrewBox::OnScrewBoxCameraSet};
    ScrewBoxSlot::screwBoxCompleteEvent -= {this, &ScrewBox::OnScrewBoxCompleted};
    ScrewBoxUI::unlockScrewBox -= {this, &ScrewBox::Unlock};
    CommonUtil::StopAllTweens(_tweens);
}

GameEnum::GameFaction ScrewBox::Faction() const {
    const ScrewBoxServiceLocator* locator = screwBoxServiceLocator.Get();
    const ScrewBoxFaction* faction = locator ? locator->screwBoxFaction.Get() : nullptr;
    return faction ? faction->Faction() : GameEnum::GameFaction::None;
}

void ScrewBox::SetFaction(GameEnum::GameFaction faction) {
    ScrewBoxServiceLocator* locator = screwBoxServiceLocator.Get();
    if (ScrewBoxFaction* holder = locator ? locator->screwBoxFaction.Get() : nullptr) holder->SetFaction(faction);
}

void ScrewBox::Lock() {
    isLocked = true;
    ScrewBoxServiceLocator* locator = screwBoxServiceLocator.Get();
    if (ScrewBoxUI* ui = locator ? locator->screwBoxUI.Get() : nullptr) ui->ShowButton();
}

void ScrewBox::OnScrewBoxCameraSet(Camera* camera) {
    const MeshRenderer* body = screwBoxSpriteRenderer.Get();
    if (!camera || !body) return;
    const Vec2 world = CommonUtil::GetScreenSizeWorld(camera->orthographicSize,
                                                      CommonUtil::ColumnAspect(camera->Aspect(), camera->viewport.w));
    const Vec3 extents = body->WorldBounds().extents;
    const Vec3 local = node().LocalScale();
    if (extents.x <= 0 || extents.y <= 0) return;
    // Extents are half the body's size at its current scale, so local / (2 * extents) divides that
    // scale out and a repeated fit gives the same result. With a view 10 wide and 20 high and a 1
    // by 1 body at scale 1, the width allows 1.7 and the height about 2.28, so the box gets 1.7.
    const float scale =
        std::min(kWidthShare * world.x * local.x / (2 * extents.x), kHeightShare * world.y * local.y / (2 * extents.y));
    node().SetLocalScale(scale);
    _initialScale = Vec3(scale);
}

void ScrewBox::OnScrewBoxCompleted(int instanceId) {
    if (instanceId != InstanceId(node())) return;
    Routines::Start(*this, Complete());
}

// With the default durations: a 0.35 s wait, 0.25 lid, 0.12 squat, 0.1 pause and 0.4 rise, 1.22 s
// in all. Without a lid the drop is left out, and the shake and haptic with it.
Routine ScrewBox::Complete() {
    auto moveIn = RealSeconds(delayMoveInDuration);
    co_await moveIn;
    SoundsController::PlaySound(SoundType::ScrewBoxDoneSound);
    const float restY = node().Position().y;
    Node* lid = boxLid.Get();
    auto sequence = Tween::NewSequence(*this);
    if (lid) {
        lid->SetActive(true);
        Vec3 top = lid->LocalPosition();
        top.y = kLidStartY;
        lid->SetLocalPosition(top);
        sequence.Append(Tween::LocalPositionY(*lid, kLidClosedY, closeBoxLidDuration).OnComplete([] {
            shakeCameraEvent.Invoke();
            HapticImpact::HeavyHapticImpact();
        }));
    }
    Vec3 squat = _initialScale;
    squat.y *= kSquatShare;
    sequence.Append(Tween::Scale(*this, squat, scaleDownDuration));
    sequence.AppendInterval(delayMoveOutDuration);
    sequence.Append(Tween::LocalPositionY(*this, restY + kRiseHeight, moveOutDuration));
    sequence.OnComplete([this, restY] { FinishCompletion(restY); });
    _tweens.push_back(TweenHandle(sequence));
}

void ScrewBox::FinishCompletion(float restY) {
    // ScrewBoxManager empties this box's position on the first event, so a spawn started by the
    // second can find it free.
    screwBoxCompletedEvent.Invoke(this);
    spawnNewScrewBoxEvent.Invoke();
    Vec3 back = node().Position();
    back.y = restY;
    node().SetPosition(back);
    node().SetLocalScale(_initialScale);
    if (Node* lid = boxLid.Get()) lid->SetActive(false);
    ObjectPoolingEverything::ReturnToPool(GameConstants::SCREW_BOX, node());
}

void ScrewBox::OnDisable() {
    // Put away in the middle of its completion (a new level): the completion ends with it, unfinished.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    if (Node* lid = boxLid.Get()) lid->SetActive(false);
    node().SetLocalScale(_initialScale);
    // A flag left true would make ScrewBoxManager pass over the box on its next use, since boxes
    // of a level's first fill never set or clear it.
    _isInTransition = false;
}

void ScrewBox::Unlock(int instanceId) {
    if (instanceId != InstanceId(node())) return;
    for (auto& slot : screwBoxSlots) {
        ScrewBoxSlot* held = slot.Get();
        if (!held || !held->IsFilled) continue;
        held->Empty();
        if (BaseScrew* screw = held->Screw.Get()) Destroy(screw->node());
    }
    isLocked = false;
    // The colour is asked for before the unlock is announced, because ScrewBoxManager answers the
    // second event by pulling in port screws of the box's colour.
    setFactionForScrewBoxEvent.Invoke(this);
    screwBoxUnlockedEvent.Invoke(this);
}
