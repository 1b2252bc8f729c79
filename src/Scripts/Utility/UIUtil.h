#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/Direction.h"

class Button;
class Image;
class Node;
class Text;
class UIRect;

/// Placing, sizing and animating interface elements.
///
/// An element's position is its node's local position and its size that of its rectangle; a button or an image
/// stands for the rectangle on its node. Every animation runs on the tween library with its default ease, one cycle,
/// no delay, in scaled time, and appends each tween it starts to the caller's `tweens`, never removing any: the
/// owner stops them all together (CommonUtil::StopAllTweens) and must keep the list alive as long as they run. The
/// "out" and "down" animations hand back a routine that ends when their tween has run to its end, for a caller that
/// wants to co_await it; one that does not may drop it.
class UIUtil {
public:
    using Callback = std::function<void()>;
    using TweenList = std::vector<TweenHandle>;

    // Beside or inside another element; with a ratio of 0.5 and centred pivots the plain forms put the target edge
    // to edge outside the reference and the "In" forms flush inside its edge. z is set to 0. ---------------------
    /// x = ref.x + (ref.w + tgt.w) x ratio, y = ref.y.
    static void SetLocalPositionToRightOf(UIRect& target, const UIRect& reference, float distanceRatio);
    /// x = ref.x + (ref.w - tgt.w) x ratio, y = ref.y.
    static void SetLocalPositionToRightInOf(UIRect& target, const UIRect& reference, float distanceRatio);
    /// x = ref.x - (ref.w + tgt.w) x ratio, y = ref.y.
    static void SetLocalPositionToLeftOf(UIRect& target, const UIRect& reference, float distanceRatio);
    /// x = ref.x - (ref.w - tgt.w) x ratio; y = the target's own y when `isKeepSelfPositionY`, else ref.y.
    static void SetLocalPositionToLeftInOf(UIRect& target, const UIRect& reference, float distanceRatio,
                                           bool isKeepSelfPositionY);
    /// x = ref.x, y = ref.y + (ref.h + tgt.h) x ratio.
    static void SetLocalPositionToTopOf(UIRect& target, const UIRect& reference, float distanceRatio);
    /// x = ref.x, y = ref.y - (ref.h + tgt.h) x ratio.
    static void SetLocalPositionToBottomOf(UIRect& target, const UIRect& reference, float distanceRatio);
    /// x = ref.x, y = ref.y - (ref.h - tgt.h) x ratio.
    static void SetLocalPositionAboveBottomOf(UIRect& target, const UIRect& reference, float distanceRatio);
    /// Moved from the reference's position by its width (Right, Left) or height (Up, Down) times the ratio.
    static void SetLocalPositionInsideOf(UIRect& target, const UIRect& reference, Direction direction,
                                         float distanceRatio);

    // Offsets measured in each element's own size. When the target is the reference or lies below it, the result
    // is taken from the origin; otherwise from the reference's position (its z included). ------------------------
    /// (tOff.x tgt.w + rOff.x ref.w, tOff.y tgt.h + rOff.y ref.h).
    static void SetLocalPositionOfRectToAnotherRect(UIRect& target, const UIRect& reference, Vec2 targetOffset,
                                                    Vec2 referenceOffset);
    static void SetLocalPositionOfRectToAnotherRect(Button& target, const UIRect& reference, Vec2 targetOffset,
                                                    Vec2 referenceOffset);
    static void SetLocalPositionOfRectToAnotherRect(Image& target, const Image& reference, Vec2 targetOffset,
                                                    Vec2 referenceOffset);
    /// Along x only: below the reference (sum, 0, 0); otherwise (ref.x + sum, ref.y, ref.z).
    static void SetLocalPositionOfRectToAnotherRectHorizontally(UIRect& target, const UIRect& reference,
                                                                float targetOffset, float referenceOffset);
    /// Along y only: below the reference (0, sum, 0); otherwise (ref.x, ref.y + sum, ref.z).
    static void SetLocalPositionOfRectToAnotherRectVertically(UIRect& target, const UIRect& reference,
                                                              float targetOffset, float referenceOffset);
    static void SetLocalPositionOfRectToAnotherRectVertically(Button& target, const UIRect& reference,
                                                              float targetOffset, float referenceOffset);
    static void SetLocalPositionOfRectToAnotherRectVertically(Image& target, const UIRect& reference,
                                                              float targetOffset, float referenceOffset);
    static void SetLocalPositionOfRectToAnotherRectVertically(Image& target, const Image& reference, float targetOffset,
                                                              float referenceOffset);

    // Positions and sizes ------------------------------------------------------------------------------------------
    /// Local position (x, y, 0).
    static void SetLocalPosition(UIRect& target, float positionX, float positionY);
    static void SetLocalPosition(UIRect& target, Vec2 localPosition);
    /// One coordinate set, the other kept and z set to 0.
    static void SetLocalPositionX(UIRect& target, float positionX);
    static void SetLocalPositionY(UIRect& target, float positionY);
    static void SetLocalPositionY(Image& target, float positionY);
    /// One coordinate moved by `change`; the others, z included, kept.
    static void ChangeLocalPositionX(UIRect& target, float change);
    static void ChangeLocalPositionY(UIRect& target, float change);
    /// The local position with x replaced; nothing is written.
    static Vec3 WithLocalPositionX(const UIRect& target, float localPositionX);
    /// Moves the element one canvas width to the left, keeping y and z.
    static void HideUIElement(UIRect& target, Vec2 canvasSize);
    static void SetSize(UIRect& target, float width, float height);
    static void SetSize(UIRect& target, Vec2 size);
    static void SetSize(Button& target, float width, float height);
    static void SetSize(Button& target, Vec2 size);
    /// The width alone; the height stays as it is.
    static void SetSizeX(UIRect& target, float width);
    /// The given height, and the width that keeps the sprite's shape (an element uses the image on its node).
    static void SetSizeKeepRatioX(Image& target, float height);
    static void SetSizeKeepRatioX(UIRect& target, float height);
    /// The given width, and the height that keeps the sprite's shape.
    static void SetSizeKeepRatioY(Image& target, float width);
    static void SetSizeKeepRatioY(UIRect& target, float width);
    static void SetSizeKeepRatioY(Button& target, float width);
    /// Sets the font size, then fits the text's rectangle to the text at that size (width first, then the height
    /// it takes at that width).
    static void SetTextSize(Text& target, float size);
    static void SetFontSize(Text& target, float size) { SetTextSize(target, size); }
    /// The font size alone.
    static void SetFontSizeOnly(Text& target, float size);
    /// Keeps the text's rectangle fitted to the text from now on.
    static void EnableTextAutoSize(Text& text);

    // Show and hide animations ------------------------------------------------------------------------------------
    /// Activates the element one canvas width to the left of where it is (`slideFrom` Left) or to the right (any
    /// other side), then slides it back.
    static void SlideHorizontal(UIRect& target, TweenList& tweens, Vec2 canvasSize, float duration, Direction slideFrom,
                                Callback onAnimationCompleted = {});
    /// Slides the element one canvas width out (left for Left, right otherwise), then puts it back where it was,
    /// inactive, and calls back.
    static Routine SlideOutHorizontal(UIRect& target, TweenList& tweens, Vec2 canvasSize, float duration,
                                      Direction slideTo, Callback onAnimationCompleted = {});
    /// Activates the element and slides its y to `endPositionY`.
    static void SlideVertical(UIRect& target, TweenList& tweens, float endPositionY, float duration,
                              Callback onAnimationCompleted = {});
    /// Slides the element one canvas height out (down for Down, up otherwise), then puts it back where it was,
    /// inactive only when `isDisableTargetOnCompleted`, and calls back.
    static Routine SlideOutVertical(UIRect& target, TweenList& tweens, Vec2 canvasSize, float duration,
                                    Direction slideTo, bool isDisableTargetOnCompleted,
                                    Callback onAnimationCompleted = {});
    /// Grows the element from scale 0 to 1.
    static void ScaleUp(UIRect& target, TweenList& tweens, float duration, Callback onAnimationCompleted = {});
    /// Shrinks the element from scale 1 to 0, then leaves it inactive at scale 1.
    static Routine ScaleDown(UIRect& target, TweenList& tweens, float duration, Callback onAnimationCompleted = {});
    /// Scales from `startScale` to `endScale` with `easing`; back to the scale it had before when
    /// `isKeepScaleAfterFinishing`.
    static void ScaleTo(UIRect& target, TweenList& tweens, Vec3 startScale, Vec3 endScale,
                        bool isKeepScaleAfterFinishing, float duration, Ease easing,
                        Callback onAnimationCompleted = {});
    /// ScaleTo with the default ease.
    static Routine ScaleToAsync(UIRect& target, TweenList& tweens, Vec3 startScale, Vec3 endScale,
                                bool isKeepScaleAfterFinishing, float duration, Callback onAnimationCompleted = {});
    /// Puts the element at `prevSize` and `prevPos`, then tweens both to the new ones (z 0).
    static void AnimateSizeAndPosition(UIRect& target, Vec2 prevSize, Vec2 prevPos, Vec2 newSize, Vec2 newPos,
                                       TweenList& tweens, float duration, Callback onAnimationCompleted = {});
    /// Flies the element in to where it is from a random square size (under 500) at a random diagonal point at
    /// least 1000 units out on both axes.
    static void AnimateSizeAndPositionRandomly(UIRect& target, TweenList& tweens, float duration,
                                               Callback onAnimationCompleted = {});
    /// The same for a button's element, over 0.5 s.
    static void AnimateSizeAndPositionRandomly(Button& target, TweenList& tweens);
    /// A routine that puts the local scale at `startScale` and steps it toward `endScale` once a frame, for as many
    /// whole frames (of the frame time when it starts) as fit in `duration`, then calls back. Without an end write
    /// it ends where the steps put it.
    static Routine TweenScale(Node& target, Vec3 startScale, Vec3 endScale, float duration,
                              Callback onCompletedAction = {});

    // Queries -----------------------------------------------------------------------------------------------------
    /// Whether the default pointer is over an interface element.
    static bool IsClickOverUI();
    /// The rectangle of a button.
    static UIRect& GetRectTransformButton(Button& target);
    /// The text on the first child of a button's node, or nullptr.
    static Text* GetRichTextButton(Button& target);

private:
    friend struct UIUtilProbe;  // for tests: the plain int draws have no caller yet

    // Draws from the game's random source, the upper bound excluded.
    /// An int from [-max, max), pushed away from zero to a magnitude of at least `min`.
    static int GetRandomInt(int min, int max);
    /// An int from [0, max).
    static int GetRandomAbsoluteInt(int max);
    /// (v, v) for v = GetRandomAbsoluteInt(max).
    static glm::ivec2 GetRandomAbsoluteVec2Int(int max);
    /// (v, v) for v drawn from [-2000, 2000) and pushed away from zero to a magnitude of at least `max`.
    static glm::ivec2 GetRandomVec2Int(int max);
};
