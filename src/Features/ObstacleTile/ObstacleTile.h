#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"

class BaseBlock;
class BlendShapeRenderer;
class BoxCollider;
class ObstacleTileMaterialPropertyBlock;

/// A coloured barrier that a board tile carries and that rises out of the board. While a block of its colour is held
/// it lies flat and lets it pass; while a block of another colour is held it stands up and bars the way, unless a
/// block of its own colour already stands on it. After every snap, hammer break and magnet pull it looks at what
/// stands on it and rises or lies down by that.
///
/// A block or glued group of its colour standing on it is marked as standing on an obstacle tile; the finger and
/// the magnet then leave a double block there alone.
class ObstacleTile : public Component {
public:
    /// Its blend shape 0 is the lowering: 0 standing, 100 flat.
    static constexpr float kStandingWeight = 0;
    static constexpr float kFlatWeight = 100;
    /// A rise or a lowering takes this long; a look waits this long after what calls for it (real seconds).
    static constexpr float kBlendSeconds = 0.05f;
    static constexpr float kLookDelay = 0.05f;

    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    /// The tile's model; the one on this node when not set.
    Handle<BlendShapeRenderer> _renderer;
    /// The barrier: on while the tile stands. The one on this node when not set.
    Handle<BoxCollider> _collider;
    /// Colours the tile, when set.
    Handle<ObstacleTileMaterialPropertyBlock> propertyBlock;

    bool IsObstacleEnabled() const { return isObstacleEnabled; }
    /// The block or group of its colour that the last look found on it, or none.
    Node* CurrentBlock() const { return currentBlock.Get(); }
    /// The middle of the look: a little above the tile.
    Vec3 BoxCenter() const;
    /// The half extents of the look: the middle of the tile, and from under it to over a block riding on it. Blocks on
    /// the neighbouring tiles end at its edge, so the look stops short of it.
    static constexpr Vec3 BoxSize() { return {0.75f, 1, 0.75f}; }

    /// Colours the tile with its colour.
    void Init();
    void SetFaction(GameEnum::GameFaction colour);
    /// Forgets the look waiting after a snap.
    void ResetDetectionTween();
    /// Whether a block or group of its colour, not leaving the board, stands on it; marks it, or unmarks the one
    /// found before.
    bool IsBlockDetected();
    /// Stands up or lies flat, over a twentieth of a second.
    void EnableObstacle();
    void DisableObstacle();

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBlockSelected(Node* block);
    void OnBlockSnapped(Node* block);
    void DetectBlocks(BaseBlock* block);
    void DetectBlocksOnStart();
    void LookLater();
    void BlendTo(float weight);
    void MarkOnTile(Node* holder, bool onTile);

    TweenHandle detectBlockTween;
    TweenHandle blendShapeTween;
    bool isObstacleEnabled = true;
    Handle<Node> currentBlock;
};
