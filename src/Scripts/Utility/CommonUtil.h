#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"

class MaterialPropertyBlock;
class MeshRenderer;
class Node;
class Tracked;

/// Small functions that every feature calls: stopping the tweens an owner keeps, the difficulty of a level, and a few
/// more.
class CommonUtil {
public:
    using TweenList = std::vector<TweenHandle>;
    using Callback = std::function<void()>;

    /// Stops the tween if it is still alive; a dead handle is ignored.
    static void StopTween(const TweenHandle& tween);
    /// Stops every tween of the list that is still alive, first to last. The list keeps all its entries: clearing
    /// it is the owner's business.
    static void StopAllTweens(const TweenList& tweens);

    /// The difficulty of level `level` (from 1): the entry at level - 1 of `levelDifficulties`, and Normal past its
    /// end (and for levels below 1).
    static GameEnum::LevelDifficulty GetLevelDifficulty(int level,
                                                        std::span<const GameEnum::LevelDifficulty> levelDifficulties);
    /// The same from the difficulty list of the authored levels.
    static GameEnum::LevelDifficulty GetLevelDifficulty(int level);

    /// What an orthographic camera sees, in world units: (height x aspect, height) with height = 2 x size.
    static Vec2 GetScreenSizeWorld(float orthographicSize, float aspect);
    /// The aspect of the part of a camera's view (of `aspect`, `heightShare` of the window high) that the interface's
    /// portrait column covers: the view's own on a window no wider than the column, narrower on a wide one. Rows of
    /// things laid out across the view use it to stay under the interface that goes with them.
    static float ColumnAspect(float aspect, float heightShare);

    /// A colour flash on a renderer's "_Albedo": `setAlbedo` is handed every colour from `startColor` to `endColor`
    /// and back (two yoyo cycles of `duration`, scaled time, default ease); the tween, owned by `owner`, is appended
    /// to `tweens`.
    static void OnHitColorEffect(const Tracked& owner, std::function<void(Vec4)> setAlbedo, Vec4 startColor,
                                 Vec4 endColor, float duration, TweenList& tweens);
    /// The same flash on `renderer`, through a copy of `materialPropertyBlock`: each colour is set in the copy as
    /// "_Albedo" and the copy applied to the renderer. The tween ends with the renderer.
    static void OnHitColorEffect(MeshRenderer& renderer, const MaterialPropertyBlock& materialPropertyBlock,
                                 Vec4 startColor, Vec4 endColor, float duration, TweenList& tweens);

    /// The node that holds the child's parent, or nullptr at a root.
    static Node* GetParentGameObject(const Node& child);
    /// The colour with its alpha replaced.
    static Vec4 ChangeAlpha(Vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    /// Whether there is no object at all (a destroyed scene object still counts as one).
    static bool IsNull(const void* obj) { return obj == nullptr; }
    static bool IsNotNull(const void* obj) { return obj != nullptr; }
    /// Nothing: the log keeps what it was told.
    static void ClearLog() {}

private:
    friend struct CommonUtilProbe;  // for tests: the wait below has no caller yet

    /// A routine that waits `amount` seconds in steps as long as the frame in which it starts (so the wait is the
    /// least whole number of those steps that reaches `amount`), then calls back.
    static Routine WaitFor(float amount, Callback onCompletedAction);
};
