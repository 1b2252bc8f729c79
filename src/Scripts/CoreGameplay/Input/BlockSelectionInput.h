#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Input/Finger.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class BaseBlock;
class BlockTile;
class Camera;

/// The level's finger input: picks the touched block and feeds it the finger's movement, starts the level at the
/// first touch, and keeps the input mode that the booster bar and the game state switch.
///
/// A finger that comes down off the interface in mode Select picks the block under it (a ray against
/// `layerMaskCheck`); every finger update then hands the block the finger's movement since the last one (a zero
/// vector below `thresholdMove` pixels), from the second update on; any finger's lift drops it. Fingers are not told
/// apart. Every level load lets go of everything, so that a block or a booster left over cannot hold the input.
class BlockSelectionInput : public Component {
public:
    /// The camera whose rays pick blocks; the main camera when empty.
    Handle<Camera> mainCamera;
    /// The object that carries the finger input; inactive while a booster's effect plays, which stops every finger
    /// event.
    Handle<Node> touchInputObject;
    /// The layers a selecting ray may hit.
    unsigned layerMaskCheck = Layers::kDefaultQueryMask;
    /// Shorter finger movements, in screen pixels, reach the block as no movement.
    float thresholdMove = 0;

    /// Blocks removed by the magnet's current pull.
    int countVacummBlocks = 0;
    /// A held block receives the finger's movement and the stop on release.
    bool canMove = true;
    /// A hammer or magnet effect is under way.
    bool isBeingUsed = false;

    /// A hammer strike on a plain block begins.
    static inline Event<> breakObjectEvent;
    /// The magnet pulls a colour toward a point, except the block named.
    static inline Event<GameEnum::GameFaction, Vec3, Node*> vacumnEvent;
    /// Nothing raises it.
    static inline Event<> cutBlockRopeWithoutScissorEvent;

    GameEnum::InputMode InputMode() const { return _inputMode; }
    BaseBlock* SelectedBlock() const { return _selectedBlock.Get(); }

    /// Select when true, Disabled when false, announcing nothing.
    void EnableInput(bool enable);
    void EnableBreakBlockMode();
    void DisableBreakBlockMode();
    void EnableVacumnMode(bool enable);
    /// Lets go of the held block and of every booster's hold on the input.
    void ResetForLevel();

    /// The block a hammer or magnet touch aims at: the held one, or the one under the finger (any layer).
    BaseBlock* GetBlock(const Finger& finger) const;
    /// A touch in the hammer's mode: the hammer strikes the touched block.
    void BreakBlock(const Finger& finger);
    /// A touch in the magnet's mode: the magnet pulls the touched block and those of its colour.
    void VacumnBlock(const Finger& finger);

    /// The point blocks fly to, from the magnet's place.
    static constexpr Vec3 kPullOffset{0, 0, 8};
    /// A plain block struck by the hammer leaves the board this long after the strike begins (real time).
    static constexpr float kBreakExitDelay = 0.85f;
    /// The odd-or-even step follows a plain pull by this long (real time).
    static constexpr float kParityDelay = 1;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void SelectBlock(const Finger& finger);
    void MoveBlock(const Finger& finger);
    BaseBlock* BlockUnder(Vec2 screenPosition, unsigned layerMask) const;
    void SetMode(GameEnum::InputMode mode, bool announce);
    void SetTouchInputActive(bool active);
    /// Whether a target may take a hammer or a magnet at all.
    bool Strikeable(const BaseBlock* block) const;
    void HandBack(Component& model);
    /// Frozen, locked or tied: the hammer and the magnet loosen its hold instead of taking it.
    static bool Held(BaseBlock& block);
    void Strike(BaseBlock& block);
    void Loosen(BaseBlock& block, Vec3 point);
    void ParityStep(Handle<BaseBlock> target);

    void DisableVacumnMode();
    void HammerUsedReset();
    void HandleBlockVacuum(BaseBlock* block);
    void ResetInput();
    void HandleShowBlockTargets() { canMove = false; }
    void HandleCloseBlockTargets() { canMove = true; }
    void HandleHidelockTargets(BlockTile* tile);
    void HandleProjectLaunch(Vec3 source, Vec3 target, bool isLoadout);
    void HandleProjectHit();
    void HandleProjectileLost();

    GameEnum::InputMode _inputMode = GameEnum::InputMode::Select;
    Vec2 _prevTouchPosition{0};
    Handle<BaseBlock> _selectedBlock;
    bool _isSelectedLastFrame = false;
};
