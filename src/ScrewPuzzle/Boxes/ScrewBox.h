#pragma once

#include <array>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Utility/CommonUtil.h"

class Camera;
class MeshRenderer;
class ScrewBoxServiceLocator;
class ScrewBoxSlot;

/// A box of one colour with three slots. When the screw of its last slot settles it closes its lid, squats, rises
/// out of the row and goes back to its pool, asking for the next box; a locked box takes no screws until unlocked.
class ScrewBox : public Component {
public:
    static constexpr int kSlotCount = 3;
    /// The box's share of the box camera's width and height.
    static constexpr float kWidthShare = 0.17f;
    static constexpr float kHeightShare = 0.113811f;
    /// The lid drops from high above onto the box; the box squats to this share of its height, then rises away.
    static constexpr float kLidStartY = 9;
    static constexpr float kLidClosedY = 0.4f;
    static constexpr float kSquatShare = 0.6f;
    static constexpr float kRiseHeight = 8;

    std::array<Handle<ScrewBoxSlot>, kSlotCount> screwBoxSlots;
    Handle<Node> boxLid;
    /// The box's body, whose size the camera fit reads.
    Handle<MeshRenderer> screwBoxSpriteRenderer;
    Handle<ScrewBoxServiceLocator> screwBoxServiceLocator;
    bool isLocked = false;
    float delayMoveInDuration = 0.35f;
    float closeBoxLidDuration = 0.25f;
    float scaleDownDuration = 0.12f;
    float delayMoveOutDuration = 0.1f;
    float moveOutDuration = 0.4f;

    /// The completion has ended: the row empties the box's position.
    static inline Event<ScrewBox*> screwBoxCompletedEvent;
    /// Right after a completion: the next box is wanted.
    static inline Event<> spawnNewScrewBoxEvent;
    /// A box was unlocked: its colour is to be chosen.
    static inline Event<ScrewBox*> setFactionForScrewBoxEvent;
    /// A box was unlocked, its colour set.
    static inline Event<ScrewBox*> screwBoxUnlockedEvent;
    /// A completed box's lid has landed.
    static inline Event<> shakeCameraEvent;

    GameEnum::GameFaction Faction() const;
    void SetFaction(GameEnum::GameFaction faction);
    bool IsInTransition() const { return _isInTransition; }
    void SetInTransition(bool value) { _isInTransition = value; }
    Vec3 InitialScale() const { return _initialScale; }

    /// Locks the box and shows its unlock button.
    void Lock();
    /// Fits the box to the box camera: a share of its width or height, whichever is tighter.
    void OnScrewBoxCameraSet(Camera* camera);
    /// The completion, for the box whose object has this instance id.
    void OnScrewBoxCompleted(int instanceId);
    /// The unlock, for the box whose object has this instance id: its slots empty and its colour is chosen.
    void Unlock(int instanceId);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Complete();
    void FinishCompletion(float restY);

    CommonUtil::TweenList _tweens;
    Vec3 _initialScale{1};
    bool _isInTransition = false;
};
