/*
 * Keeps the row of boxes and the row of ports, and decides where each loosened screw goes.
 * screwBoxs has one entry per position, and an empty entry is a free position that the next spawn
 * may take. A selected screw gets a slot in an open box of its colour or else a port; port screws
 * move on when a matching box arrives or is unlocked, or when their own move ends. The level start
 * must size screwBoxs, and the camera must set the row's spacing and height, before boxes are
 * spawned into place.
 */
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"

#include <cmath>
#include <numbers>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"
#include "ScrewPuzzle/Boxes/ScrewBoxServiceLocator.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Boxes/ScrewBoxUI.h"
#include "ScrewPuzzle/Boxes/ScrewBoxesObserver.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraManager.h"
#include "ScrewPuzzle/Parts/BasicObjectPart.h"
#include "ScrewPuzzle/ScrewManager.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {
ScrewBoxUI* UiOf(ScrewBox& box) {
    ScrewBoxServiceLocator* locator = box.screwBoxServiceLocator.Get();
    return locator ? locator->screwBoxUI.Get() : nullptr;
}

// A locked or sliding box counts as closed, so no screw is sent to a box that is still on its way.
bool IsOpen(const ScrewBox* box) { return box && !box->isLocked && !box->IsInTransition(); }

ScrewBoxSlot* FirstEmptySlot(ScrewBox& box) {
    for (auto& slot : box.screwBoxSlots)
        if (slot && !slot->IsFilled) return slot.Get();
    return nullptr;
}
}  // namespace

void ScrewBoxManager::OnCreate() {
    LevelLoader::startLevelEvent += {this, &ScrewBoxManager::OnLevelStart};
    BaseScrew::selectScrewEvent += {this, &ScrewBoxManager::OnScrewSelected};
    BaseScrew::screwMovedCompletedEvent += {this, &ScrewBoxManager::MoveSingleScrewFromHoleToScrewBox};
    // SpawnScrewBox is overloaded; the cast picks the version that takes only a colour. OnDestroy
    // repeats the same cast so that it removes the same handler.
    ScrewManager::spawnScrewBoxEvent +=
        {this, static_cast<void (ScrewBoxManager::*)(GameEnum::GameFaction)>(&ScrewBoxManager::SpawnScrewBox)};
    ScrewBoxCameraManager::setCameraEvent += {this, &ScrewBoxManager::OnScrewBoxCameraSet};
    ScrewManager::spawnAdsScrewBoxesEvent += {this, &ScrewBoxManager::SpawnAdsScrewBoxes};
    ScrewBox::screwBoxCompletedEvent += {this, &ScrewBoxManager::OnScrewBoxCompleted};
    ScrewBox::screwBoxUnlockedEvent += {this, &ScrewBoxManager::OnScrewBoxUnlocked};
    BoosterUI::addMoreScrewPortEvent += {this, &ScrewBoxManager::AddMoreScrewPort};
    BoosterUI::clearAllScrewPortsEvent += {this, &ScrewBoxManager::ClearAllScrewPorts};
    BoosterUI::shakeScrewPortsEvent += {this, &ScrewBoxManager::ShakeAllScrewPorts};
    BasicObjectPart::loosenScrewOnObjectBrokenEvent += {this, &ScrewBoxManager::LoosenScrewOnObjectBroken};
    EventManager::OnReviveEvent += {this, &ScrewBoxManager::OnRevived};
    EventManager::OnUnlockScrewBoxEvent += {this, &ScrewBoxManager::OnRewardedAdUnlockScrewBoxCompleted};
}

void ScrewBoxManager::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &ScrewBoxManager::OnLevelStart};
    BaseScrew::selectScrewEvent -= {this, &ScrewBoxManager::OnScrewSelected};
    BaseScrew::screwMovedCompletedEvent -= {this, &ScrewBoxManager::MoveSingleScrewFromHoleToScrewBox};
    ScrewManager::spawnScrewBoxEvent -=
        {this, static_cast<void (ScrewBoxManager::*)(GameEnum::GameFaction)>(&ScrewBoxManager::SpawnScrewBox)};
    ScrewBoxCameraManager::setCameraEvent -= {this, &ScrewBoxManager::OnScrewBoxCameraSet};
    ScrewManager::spawnAdsScrewBoxesEvent -= {this, &ScrewBoxManager::SpawnAdsScrewBoxes};
    ScrewBox::screwBoxCompletedEvent -= {this, &ScrewBoxManager::OnScrewBoxCompleted};
    ScrewBox::screwBoxUnlockedEvent -= {this, &ScrewBoxManager::OnScrewBoxUnlocked};
    BoosterUI::addMoreScrewPortEvent -= {this, &ScrewBoxManager::AddMoreScrewPort};
    BoosterUI::clearAllScrewPortsEvent -= {this, &ScrewBoxManager::ClearAllScrewPorts};
    BoosterUI::shakeScrewPortsEvent -= {this, &ScrewBoxManager::ShakeAllScrewPorts};
    BasicObjectPart::loosenScrewOnObjectBrokenEvent -= {this, &ScrewBoxManager::LoosenScrewOnObjectBroken};
    EventManager::OnReviveEvent -= {this, &ScrewBoxManager::OnRevived};
    EventManager::OnUnlockScrewBoxEvent -= {this, &ScrewBoxManager::OnRewardedAdUnlockScrewBoxCompleted};
    CommonUtil::StopAllTweens(_tweens);
    // The boxes come from the pool, so they are handed back rather than left in the row when the
    // manager goes.
    ReturnScrewBoxesToPool();
}

// Layout
// ---------------------------------------------------------------------------------------------------------------

void ScrewBoxManager::OnScrewBoxCameraSet(Camera* camera) {
    if (!camera) return;
    const Vec2 world = CommonUtil::GetScreenSizeWorld(camera->orthographicSize,
                                                      CommonUtil::ColumnAspect(camera->Aspect(), camera->viewport.w));
    // Spacing and height are only stored here. Boxes already in the row stay put, and the new
    // values count from the next placement; the port container moves at once.
    _screwBoxDistance = kBoxDistanceShare * world.x;
    _screwBoxPositionY = kBoxRowShare * world.y;
    if (Node* container = screwPortsContainer.Get()) {
        Vec3 at = container->LocalPosition();
        at.y = kPortRowShare * world.y;
        container->SetLocalPosition(at);
    }
}

// Centres the row on x = 0. With maxScrewBox 4 and a distance of 2, positions 0 to 3 land at x =
// -3, -1, 1 and 3. Each position also steps in depth by kPositionDepthStep.
Vec3 ScrewBoxManager::TargetPosition(int position, float y) const {
    return {_screwBoxDistance * (float(position) + (1 - float(maxScrewBox)) / 2), y,
            kPositionDepthStep * float(position)};
}

// Spreads the ports evenly about x = 0, taking height and depth from the first port; without a
// first port nothing moves. Five ports stand at -2, -1, 0, 1 and 2 times kPortSpacing. Zero
// seconds places them at once and scales none of them; a positive time slides them and then grows
// the last one.
void ScrewBoxManager::LayOutPorts(float seconds) {
    const int count = int(screwPorts.size());
    if (count == 0 || !screwPorts[0]) return;
    const Vec3 first = screwPorts[0]->node().Position();
    for (int i = 0; i < count; ++i) {
        ScrewBoxSlot* port = screwPorts[size_t(i)].Get();
        if (!port) continue;
        const Vec3 at{((1 - float(count)) / 2 + float(i)) * kPortSpacing, first.y, first.z};
        if (seconds <= 0) {
            port->node().SetPosition(at);
            continue;
        }
        auto move = Tween::Position(port->node(), at, seconds);
        // The new port grows in once every port has made room for it.
        if (i == count - 1)
            move.OnComplete([this, port = Handle<ScrewBoxSlot>(port)] {
                if (port) _tweens.push_back(Tween::Scale(port->node(), kAddedPortScale, kPortTweenSeconds));
            });
        _tweens.push_back(move);
    }
}

// Level start -----------------------------------------------------------------------------------------------------

void ScrewBoxManager::OnLevelStart() {
    ResetScrewBoxes();
    // Boxes spawned while this is set appear in place without sliding. SpawnAdsScrewBoxes clears
    // it once it has filled the rest of the row.
    _isSpawnScrewBoxFirstTimeInLevel = true;
}

void ScrewBoxManager::ResetScrewBoxes() {
    // The boxes go back before assign() replaces the handles, which are the only way here to reach
    // them.
    ReturnScrewBoxesToPool();
    // The max() keeps a negative maxScrewBox from turning into a huge size_t.
    screwBoxs.assign(size_t(std::max(maxScrewBox, 0)), {});
    for (auto& port : screwPorts) {
        if (!port || !port->IsFilled) continue;
        port->Empty();
        if (BaseScrew* screw = port->Screw.Get()) Destroy(screw->node());
        port->Screw = nullptr;
    }
    // Ports added during the last level leave from the back, so the ports the level began with
    // keep their places. The layout that follows centres the shorter row again.
    while (int(screwPorts.size()) > GameConstants::DEFAULT_NUMBER_SCREW_PORT) {
        if (ScrewBoxSlot* extra = screwPorts.back().Get())
            ObjectPoolingEverything::ReturnToPool(GameConstants::SCREW_PORT_SLOT, extra->node());
        screwPorts.pop_back();
    }
    LayOutPorts(0);
    if (screwBoxesObserver) {
        screwBoxesObserver->NumLockedScrewBoxes = GameConstants::DEFAULT_INITIAL_NUMBER_SCREW_BOXES;
        screwBoxesObserver->NumScrewInScrewPorts = 0;
    }
}

void ScrewBoxManager::ReturnScrewBoxesToPool() {
    for (auto& entry : screwBoxs) {
        ScrewBox* box = entry.Get();
        if (!box) continue;
        for (auto& slot : box->screwBoxSlots) {
            if (!slot || !slot->Screw) continue;
            // Screw is read again after Empty(), so this relies on Empty() leaving it set; it is
            // cleared by hand once the screw is destroyed. The box then enters the pool without
            // screws.
            slot->Empty();
            Destroy(slot->Screw->node());
            slot->Screw = nullptr;
        }
        ObjectPoolingEverything::ReturnToPool(GameConstants::SCREW_BOX, box->node());
    }
    for (auto& entry : screwBoxs) entry = nullptr;
}

// Slots ---------------------------------------------------------------------------------------------------------------

ScrewBoxSlot* ScrewBoxManager::CheckAvailableScrewBoxes(GameEnum::GameFaction selectedFaction,
                                                        bool isIncludeScrewPorts) {
    // Boxes come before ports, in row order. A full box of the right colour does not end the
    // search, since a second box of that colour may have room.
    for (auto& entry : screwBoxs) {
        ScrewBox* box = entry.Get();
        if (!IsOpen(box) || box->Faction() != selectedFaction) continue;
        if (ScrewBoxSlot* slot = FirstEmptySlot(*box)) return slot;
    }
    if (!isIncludeScrewPorts) return nullptr;
    // The free ports are counted in full before one is given out. With five ports and three
    // filled, two are free and the first of them is returned; with four filled, only one is left
    // and the level is lost. With none free the result is null and no event is sent.
    int freePorts = 0;
    ScrewBoxSlot* firstFree = nullptr;
    for (auto& port : screwPorts) {
        if (!port || port->IsFilled) continue;
        ++freePorts;
        if (!firstFree) firstFree = port.Get();
    }
    // The last free port is never taken: needing it loses the level, and the screw stays where it is.
    if (freePorts == 1) {
        loseLevelEvent.Invoke();
        return nullptr;
    }
    return firstFree;
}

int ScrewBoxManager::GetNumScrewsInScrewPorts() const {
    int filled = 0;
    for (const auto& port : screwPorts) filled += port && port->IsFilled;
    return filled;
}

void ScrewBoxManager::RefreshNumScrewInScrewPorts() {
    if (screwBoxesObserver) screwBoxesObserver->NumScrewInScrewPorts = GetNumScrewsInScrewPorts();
}

// Counts free slots in unlocked boxes by colour; the ports themselves are not looked at. Every
// colour in SCREW_FACTION gets an entry, 0 if no box has room. A box in transition counts all its
// slots whatever they hold: a red box with one slot filled and another red box sliding in give 2 +
// 3 = 5.
std::map<GameEnum::GameFaction, int> ScrewBoxManager::GetScrewPortAvailableByFaction() const {
    std::map<GameEnum::GameFaction, int> room;
    for (auto faction : GameConstants::SCREW_FACTION) room[faction] = 0;
    for (const auto& entry : screwBoxs) {
        const ScrewBox* box = entry.Get();
        if (!box || box->isLocked) continue;
        int free = 0;
        for (const auto& slot : box->screwBoxSlots) free += slot && (box->IsInTransition() || !slot->IsFilled);
        room[box->Faction()] += free;
    }
    return room;
}

void ScrewBoxManager::OnScrewSelected(int screwId, GameEnum::GameFaction selectedFaction) {
    // This search can end the level as a side effect. Without a slot no event is sent, so the
    // screw is not told to move.
    if (ScrewBoxSlot* slot = CheckAvailableScrewBoxes(selectedFaction, true))
        looseScrewEvent.Invoke(screwId, selectedFaction, slot);
    // A screw that was in the way takes no port, so the ports are counted from what they hold.
    RefreshNumScrewInScrewPorts();
}

// Boxes ---------------------------------------------------------------------------------------------------------------

ScrewBox* ScrewBoxManager::TakeBox() {
    return ObjectPoolingEverything::GetFromPool<ScrewBox>(GameConstants::SCREW_BOX);
}

// Returns the leftmost free position, or -1 when the row is full; callers must check for -1 before
// using it as an index.
int ScrewBoxManager::FirstEmptyPosition() const {
    for (size_t i = 0; i < screwBoxs.size(); ++i)
        if (!screwBoxs[i]) return int(i);
    return -1;
}

void ScrewBoxManager::SpawnScrewBox(GameEnum::GameFaction faction, bool isLocked) {
    if (isLocked) {
        SpawnAdsScrewBox();
        return;
    }
    ScrewBox* box = TakeBox();
    if (!box) return;
    box->SetFaction(faction);
    const int position = FirstEmptyPosition();
    // Positions below kFirstRightPosition are entered from the left and the others from the right.
    const float startX = position >= 0 && position < kFirstRightPosition ? -kOffscreenX : kOffscreenX;
    Vec3 start = box->node().LocalPosition();
    start = {position < 0 ? -kOffscreenX : startX, _screwBoxPositionY, start.z};
    box->node().SetLocalPosition(start);
    box->isLocked = false;
    if (position < 0) return;
    screwBoxs[size_t(position)] = box;
    // A box from the pool may still have filled slots. Their screws are hidden and the slots
    // freed, or FirstEmptySlot would pass over them.
    for (auto& slot : box->screwBoxSlots) {
        if (!slot || !slot->IsFilled) continue;
        if (BaseScrew* old = slot->Screw.Get()) old->node().SetActive(false);
        slot->Empty();
    }
    const Vec3 target = TargetPosition(position, box->node().LocalPosition().y);
    // On the first fill the box is placed and takes matching port screws at once, with neither a
    // transition nor screwBoxSpawnedEvent.
    if (_isSpawnScrewBoxFirstTimeInLevel) {
        box->node().SetLocalPosition(target);
        MoveFromScrewPortToScrewBox(*box);
        return;
    }
    // Until the slide ends IsOpen refuses the box, though its position is already taken in
    // screwBoxs, so no second box can be given the same place.
    box->SetInTransition(true);
    // The callback holds a handle rather than a pointer, and does nothing if the box is gone when
    // the slide ends.
    Handle<ScrewBox> handle(box);
    _tweens.push_back(Tween::LocalPosition(box->node(), target, kSlideSeconds).OnComplete([this, handle] {
        ScrewBox* arrived = handle.Get();
        if (!arrived) return;
        arrived->SetInTransition(false);
        MoveFromScrewPortToScrewBox(*arrived);
        screwBoxSpawnedEvent.Invoke(arrived);
    }));
}

// Puts a locked box at a position, which must be a valid index into screwBoxs. No colour is set
// here, as ScrewBox::Unlock asks for one. The unlock button is positioned only when the box stands
// at its target: at once without a slide, otherwise when the slide ends.
void ScrewBoxManager::PlaceBox(ScrewBox& box, int position, bool slide) {
    const Vec3 start{kOffscreenX, _screwBoxPositionY, box.node().LocalPosition().z};
    box.node().SetLocalPosition(start);
    box.Lock();
    const Vec3 target = TargetPosition(position, _screwBoxPositionY);
    ScrewBoxUI* ui = UiOf(box);
    if (!slide) {
        box.node().SetLocalPosition(target);
        if (ui) ui->SetUnlockByAdsButtonPosition();
    } else {
        Handle<ScrewBoxUI> uiHandle(ui);
        _tweens.push_back(Tween::LocalPosition(box.node(), target, kSlideSeconds).OnComplete([uiHandle] {
            if (uiHandle) uiHandle->SetUnlockByAdsButtonPosition();
        }));
    }
    screwBoxs[size_t(position)] = &box;
}

void ScrewBoxManager::SpawnAdsScrewBoxes() {
    for (size_t i = 0; i < screwBoxs.size(); ++i) {
        if (screwBoxs[i]) continue;
        ScrewBox* box = TakeBox();
        if (!box) break;
        PlaceBox(*box, int(i), !_isSpawnScrewBoxFirstTimeInLevel);
    }
    // Cleared after the loop because every PlaceBox call in it reads the flag. Later boxes slide
    // in.
    _isSpawnScrewBoxFirstTimeInLevel = false;
}

void ScrewBoxManager::SpawnAdsScrewBox() {
    const int position = FirstEmptyPosition();
    if (position < 0) return;
    if (ScrewBox* box = TakeBox()) PlaceBox(*box, position, true);
}

void ScrewBoxManager::OnScrewBoxCompleted(ScrewBox* screwBox) {
    // The entry is emptied, not erased: an index is a position in the row, and erasing would shift
    // the boxes after it.
    for (auto& entry : screwBoxs)
        if (entry.Get() == screwBox) entry = nullptr;
}

// One reward opens one box, the first locked one in row order; the search stops there even if that
// box has no UI.
void ScrewBoxManager::OnRewardedAdUnlockScrewBoxCompleted() {
    for (auto& entry : screwBoxs) {
        ScrewBox* box = entry.Get();
        if (!box || !box->isLocked) continue;
        if (ScrewBoxUI* ui = UiOf(*box)) ui->Unlock();
        return;
    }
}

void ScrewBoxManager::OnScrewBoxUnlocked(ScrewBox* screwBox) {
    if (!screwBox) return;
    // ScrewBox::Unlock has already asked for the new colour, so port screws can be matched against
    // it here.
    MoveFromScrewPortToScrewBox(*screwBox);
    screwBoxSpawnedEvent.Invoke(screwBox);
    if (!screwBoxesObserver) return;
    // Counted afresh from the row rather than decremented. The box just opened has isLocked false
    // by now, so two locked boxes become one.
    int locked = 0;
    for (const auto& entry : screwBoxs) locked += entry && entry->isLocked;
    screwBoxesObserver->NumLockedScrewBoxes = locked;
}

// Ports into boxes ----------------------------------------------------------------------------------------------------

void ScrewBoxManager::MovePortScrewInto(ScrewBoxSlot& port, ScrewBoxSlot& slot) {
    // The port must hold a screw, as the pointer is used unchecked; it is read before the port is
    // emptied. The callback given to the animation turns the boosters back on.
    BaseScrew* screw = port.Screw.Get();
    slot.Fill(screw);
    port.Empty();
    screw->UnscrewAnimationAsync(
        &slot, [] { enableBoosterEvent.Invoke(true); }, false);
}

// Fills the box from the ports in port order. Boosters go off first and come back through the
// moved screws' callbacks, or at the end if nothing moved. With three free slots and four waiting
// screws of the box's colour, the first three move and the fourth keeps its port.
void ScrewBoxManager::MoveFromScrewPortToScrewBox(ScrewBox& screwBox) {
    enableBoosterEvent.Invoke(false);
    bool moved = false;
    for (auto& port : screwPorts) {
        if (!port || !port->IsFilled) continue;
        BaseScrew* screw = port->Screw.Get();
        // A screw still on its way to a port is skipped; MoveSingleScrewFromHoleToScrewBox looks
        // at it again when its move ends.
        if (!screw || screw->Faction() != screwBox.Faction() || screw->IsMoving()) continue;
        ScrewBoxSlot* slot = FirstEmptySlot(screwBox);
        if (!slot) break;
        MovePortScrewInto(*port, *slot);
        moved = true;
    }
    RefreshNumScrewInScrewPorts();
    if (!moved) enableBoosterEvent.Invoke(true);
}

void ScrewBoxManager::MoveSingleScrewFromHoleToScrewBox(BaseScrew* screw) {
    ScrewBoxSlot* port = screw ? screw->GetScrewBoxSlot() : nullptr;
    // The event also comes for screws that have landed in a box slot; only those in a port have
    // further to go.
    if (!port || !port->isScrewPort) return;
    for (auto& entry : screwBoxs) {
        ScrewBox* box = entry.Get();
        if (!IsOpen(box) || box->Faction() != screw->Faction()) continue;
        ScrewBoxSlot* slot = FirstEmptySlot(*box);
        if (!slot) continue;
        MovePortScrewInto(*port, *slot);
        RefreshNumScrewInScrewPorts();
        return;
    }
}

// Screws of a broken part ------------------------------------------------------------------------------------------

void ScrewBoxManager::LoosenScrewOnObjectBroken(BaseScrew* screw) {
    if (!screw) return;
    // Ports are left out of the search, so a breaking part can neither fill them nor lose the
    // level. A screw with no open box of its colour is forced out instead.
    if (ScrewBoxSlot* slot = CheckAvailableScrewBoxes(screw->Faction(), false))
        looseScrewWithoutCheckingObstaclesEvent.Invoke(screw->screwId, screw->Faction(), slot);
    else
        screw->ForceUnscrew();
}

// Port boosters -------------------------------------------------------------------------------------------------------

void ScrewBoxManager::AddMoreScrewPort() {
    ScrewBoxSlot* port = ObjectPoolingEverything::GetFromPool<ScrewBoxSlot>(GameConstants::SCREW_PORT_SLOT);
    if (!port) return;
    Node* parent = !screwPorts.empty() && screwPorts[0] ? screwPorts[0]->node().Parent() : screwPortsContainer.Get();
    port->node().SetParent(parent, true);
    port->node().SetLocalRotation(Quat(1, 0, 0, 0));
    // The port starts at scale 0 and stays invisible until LayOutPorts grows it, after the row has
    // made room.
    port->node().SetLocalScale(0);
    port->isScrewPort = true;
    // A pooled port may carry state from earlier use, so it is emptied before it joins the row.
    port->Empty();
    port->Screw = nullptr;
    screwPorts.push_back(port);
    // Must follow push_back: LayOutPorts takes the last port for the new one and centres the row
    // on the new count.
    LayOutPorts(kPortTweenSeconds);
}

void ScrewBoxManager::ClearAllScrewPorts() {
    int cleared = 0;
    for (auto& port : screwPorts) {
        if (!port || !port->IsFilled) continue;
        BaseScrew* screw = port->Screw.Get();
        // Screws still moving keep their ports and are left out of the count sent at the end,
        // which can be 0.
        if (!screw || screw->IsMoving()) continue;
        port->Empty();
        screw->ForceUnscrew();
        port->Screw = nullptr;
        ++cleared;
    }
    RefreshNumScrewInScrewPorts();
    screwPortsClearedEvent.Invoke(cleared);
}

void ScrewBoxManager::ShakeAllScrewPorts() {
    // A second shake during the first would read a half-swung scale as the rest scale and leave
    // the port at the wrong size.
    if (_isScrewPortsShaking) return;
    _isScrewPortsShaking = true;
    for (size_t i = 0; i < screwPorts.size(); ++i) {
        ScrewBoxSlot* port = screwPorts[i].Get();
        if (!port) continue;
        Handle<Node> target = &port->node();
        const Vec3 rest = target->LocalScale();
        const bool last = i + 1 == screwPorts.size();
        // A punch of the scale: swings out by the strength and back, dying away.
        auto punch = Tween::Virtual(*this, 0.f, 1.f, kShakeSeconds, [target, rest](float t) {
                         if (!target) return;
                         // The factor (1 - t) shrinks each swing. If kShakeVibrato were 4, the
                         // first peak would come at t = 0.125 with 0.875 of the strength, and the
                         // scale would be back at rest at t = 1.
                         const float swing = std::sin(std::numbers::pi_v<float> * t * float(kShakeVibrato));
                         target->SetLocalScale(rest + Vec3(kShakeStrength * swing * (1 - t)));
                     }).SetEase(Ease::Linear);
        punch.OnComplete([this, target, rest, last] {
            if (target) target->SetLocalScale(rest);
            if (last) _isScrewPortsShaking = false;
        });
        _tweens.push_back(punch);
    }
    // With no ports there is no tween to clear the flag, and it would block every later shake.
    if (screwPorts.empty()) _isScrewPortsShaking = false;
}
