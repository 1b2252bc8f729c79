#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Input/FingerSelectable.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/GameEnum.h"

class BaseBlock;
class BoxCollider;
class CapsuleCollider;
class Collider;
class MeshOutline;
class Rigidbody;

/// A glued group of blocks, dragged as one body: the member blocks are its children, and it carries copies of their
/// colliders, which the finger touches and which slide along walls while the members' own stay off.
///
/// When a member leaves the board the group lets it go and its glue breaks; when the root member leaves, or only one
/// member is left, the group dissolves and every member is an ordinary block again. In the hammer's and the
/// magnet's modes the members' own colliders are on instead, so that a touch picks a single member.
///
/// The group's body is dynamic, without gravity; the finger drag moves it while it is held.
class CombinedMover : public FingerSelectable {
public:
    /// One member: its block, the group's copies of its colliders, its glue pieces, and whether the group dissolves
    /// when it leaves.
    struct BlockData {
        Handle<BaseBlock> baseBlock;
        std::vector<Handle<BoxCollider>> boxColliders;
        std::vector<Handle<CapsuleCollider>> capsuleColliders;
        std::vector<Handle<Node>> stickyObjects;
        bool root = false;
    };

    /// The members, in the level's order.
    std::vector<BlockData> blockData;
    /// The burst where a glue piece breaks.
    Template stickBreakFx;
    /// The footprint in tiles.
    int numTileX = 1;
    int numTileZ = 1;
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;

    GameEnum::GameFaction Faction() const { return faction; }
    bool IsOnObstacleTile() const { return _isOnObstacleTile; }
    void SetOnObstacleTile(bool value) { _isOnObstacleTile = value; }
    /// The group dissolved because its root member left.
    bool IsCombinedBlockRemoved() const { return _isCombinedBlocksRemoved; }

    /// Puts the group on the tile grid under it; announces the snap even when no tile is there.
    void Snap();
    /// Frees every member and breaks all their glue; the rocket calls it when it hits a member.
    void RemoveCombinedBlocksLinks();
    /// A collider of a member's shape, which the group stands in for; a member's rocket target marks are not, and
    /// stay the member's own, so that a rocket can pick a glued block.
    static bool IsPartOfShape(const Collider& collider);
    /// Copies every collider of the members onto the group, in its own axes, as level building does.
    void GenerateColliders();
    /// Destroys every collider on the group's object.
    void RemoveColliders();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnSelected(int fingerId) override;
    void OnDeselected() override;

private:
    void HandleBlockExit(BaseBlock* block);
    void HandleInputChange(GameEnum::InputMode mode);
    void StartLevelOnFirstTouch();
    void SetMembersMoving(bool moving);
    void SetOutlines(bool shown);
    void SetShapesForDrag(bool dragging);
    void InitBlock(BlockData& member);
    void BreakGlue(BlockData& member);
    void ReleaseLastMember();
    void CombinedBlocksRemoved();

    Handle<Rigidbody> _blockRigidBody;
    unsigned layerMaskCheckTile = 0;
    std::vector<Handle<BoxCollider>> _boxColliders;
    std::vector<Handle<CapsuleCollider>> _capsuleColliders;
    std::vector<float> _capsuleRadius;  // as squared up, before any drag shrinks them
    std::vector<float> _capsuleHeight;
    std::vector<Handle<MeshOutline>> _blockOutlines;
    Vec3 _snapPosition{0};
    Vec3 _initialPosition{0};
    bool _isCombinedBlocksRemoved = false;
    bool _isOnObstacleTile = false;
};
