#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"

class Node;
class Tracked;

/// Small functions that every feature calls: stopping the tweens an owner keeps, the difficulty of a level, and a few
/// more.
class CommonUtil {
public:
    using TweenList = std::vector<TweenHandle>;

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

    /// A colour flash on a renderer's "_Albedo": `setAlbedo` is handed every colour from `startColor` to `endColor`
    /// and back (two yoyo cycles of `duration`, scaled time, default ease); the tween, owned by `owner`, is appended
    /// to `tweens`.
    static void OnHitColorEffect(const Tracked& owner, std::function<void(Vec4)> setAlbedo, Vec4 startColor,
                                 Vec4 endColor, float duration, TweenList& tweens);

    /// The node that holds the child's parent, or nullptr at a root.
    static Node* GetParentGameObject(const Node& child);
    /// The colour with its alpha replaced.
    static Vec4 ChangeAlpha(Vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }
};
