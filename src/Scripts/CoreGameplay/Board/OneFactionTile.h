#pragma once

#include "Platform/Core/Handle.h"
#include "Scripts/CoreGameplay/Board/BoardTile.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Utility/CommonUtil.h"

class Rigidbody;
class SpriteRenderer;

/// A tile that stands in the way of blocks but sinks out of the way of a block of its own colour that touches it,
/// and springs back up afterwards.
///
/// It sinks 3 units in 0.5 s, waits 0.5 s and is then pushed up at `velocityMultiplier` units a second until it is
/// back at its height. A touch of its colour while it sinks starts the sinking again from where it is; touches while
/// it springs back, and touches of other colours, change nothing. It never rises into a block or a group that stands
/// where it stood: it stays down, or holds where it is, until that place is clear.
class OneFactionTile : public BoardTile {
public:
    /// Tinted with the tile's colour.
    Handle<SpriteRenderer> factionOverlay;
    /// The tile's own body: kinematic while it stands still.
    Handle<Rigidbody> tileRigidBody;
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    /// How fast it springs back, in units a second.
    float velocityMultiplier = 6;

    bool IsBounceBack() const { return _isBounceBack; }

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { CommonUtil::StopAllTweens(_tweens); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    /// A movable piece (a collider of another body) is in the room the tile takes when up.
    bool IsCovered() const;

    CommonUtil::TweenList _tweens;
    float _initialPositionY = 0;
    bool _isBounceBack = false;
};
