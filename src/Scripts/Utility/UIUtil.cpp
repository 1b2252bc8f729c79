/*
 * Works out where elements go and how large they are, and writes the result straight to the node's
 * local position or the rectangle's size. The beside-or-inside methods read positions and sizes at
 * the call and write through one helper that flattens z, while the offset methods first choose
 * which origin to measure from. Nothing is remembered between calls, so an element has to get its
 * size before it is placed by that size; a later resize does not move it again. Button overloads
 * find their rectangle through GetRectTransformButton, which throws when there is none.
 */
#include "Scripts/Utility/UIUtil.h"

#include <stdexcept>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"

namespace {

Vec3 PositionOf(const UIRect& rect) { return rect.node().LocalPosition(); }
Vec2 SizeOf(const UIRect& rect) { return rect.Size(); }
// Whatever z the element had is lost here; callers that must keep it write the node's position
// themselves.
void Place(UIRect& target, float x, float y) { target.node().SetLocalPosition({x, y, 0}); }

// Offsets are measured from the origin when the target moves inside the reference, and from the reference's
// position when it moves beside it.
bool InsideReference(const UIRect& target, const UIRect& reference) {
    // Also true when both are the same node, so an element placed against itself is measured from
    // the origin.
    return target.node().IsChildOf(reference.node());
}

// Throws instead of returning null, so the sizing methods can use the result unchecked.
Image& ImageOn(const UIRect& rect) {
    Image* image = rect.node().Get<Image>();
    if (!image) throw std::invalid_argument("the element '" + rect.node().Name() + "' has no image");
    return *image;
}

// Size in pixels of the sprite's own region; callers use only the proportion of its sides, not the
// pixel count.
Vec2 SpriteSize(const Image& image) { return image.sprite.PixelRect().Size(); }

}  // namespace

// Beside or inside --------------------------------------------------------------------------------------------------

void UIUtil::SetLocalPositionToRightOf(UIRect& target, const UIRect& reference, float distanceRatio) {
    const Vec3 ref = PositionOf(reference);
    // With the reference at x 100 and 200 wide, a target 50 wide and a ratio of 0.5, x becomes 100
    // + 250 * 0.5 = 225. Around centred pivots the target's left edge and the reference's right
    // edge then both lie at 200.
    Place(target, ref.x + (SizeOf(reference).x + SizeOf(target).x) * distanceRatio, ref.y);
}

void UIUtil::SetLocalPositionToRightInOf(UIRect& target, const UIRect& reference, float distanceRatio) {
    const Vec3 ref = PositionOf(reference);
    // Subtracting the widths brings the target inside: with the reference at x 100, widths 200 and
    // 50 and a ratio of 0.5, x is 175 and both right edges lie at 200.
    Place(target, ref.x + (SizeOf(reference).x - SizeOf(target).x) * distanceRatio, ref.y);
}

void UIUtil::SetLocalPositionToLeftOf(UIRect& target, const UIRect& reference, float distanceRatio) {
    const Vec3 ref = PositionOf(reference);
    Place(target, ref.x - (SizeOf(reference).x + SizeOf(target).x) * distanceRatio, ref.y);
}

void UIUtil::SetLocalPositionToLeftInOf(UIRect& target, const UIRect& reference, float distanceRatio,
                                        bool isKeepSelfPositionY) {
    const Vec3 ref = PositionOf(reference);
    // The target's own y has to be read before Place overwrites the whole position.
    const float y = isKeepSelfPositionY ? PositionOf(target).y : ref.y;
    Place(target, ref.x - (SizeOf(reference).x - SizeOf(target).x) * distanceRatio, y);
}

void UIUtil::SetLocalPositionToTopOf(UIRect& target, const UIRect& reference, float distanceRatio) {
    const Vec3 ref = PositionOf(reference);
    Place(target, ref.x, ref.y + (SizeOf(reference).y + SizeOf(target).y) * distanceRatio);
}

void UIUtil::SetLocalPositionToBottomOf(UIRect& target, const UIRect& reference, float distanceRatio) {
    const Vec3 ref = PositionOf(reference);
    Place(target, ref.x, ref.y - (SizeOf(reference).y + SizeOf(target).y) * distanceRatio);
}

void UIUtil::SetLocalPositionAboveBottomOf(UIRect& target, const UIRect& reference, float distanceRatio) {
    const Vec3 ref = PositionOf(reference);
    // Heights of 100 and 40 with a ratio of 0.5 lower the target by 30, so around centred pivots
    // both bottom edges lie 50 below the reference's centre.
    Place(target, ref.x, ref.y - (SizeOf(reference).y - SizeOf(target).y) * distanceRatio);
}

void UIUtil::SetLocalPositionInsideOf(UIRect& target, const UIRect& reference, Direction direction,
                                      float distanceRatio) {
    const Vec3 ref = PositionOf(reference);
    const Vec2 size = SizeOf(reference);
    // The target's size plays no part here, so a ratio of 0.5 puts the target's pivot, not its
    // edge, on the edge of a centred reference. The axis not named by the direction keeps the
    // reference's coordinate.
    float x = ref.x, y = ref.y;
    switch (direction) {
        case Direction::Right: x += size.x * distanceRatio; break;
        case Direction::Left: x -= size.x * distanceRatio; break;
        case Direction::Up: y += size.y * distanceRatio; break;
        case Direction::Down: y -= size.y * distanceRatio; break;
    }
    Place(target, x, y);
}

// Offsets -----------------------------------------------------------------------------------------------------------

void UIUtil::SetLocalPositionOfRectToAnotherRect(UIRect& target, const UIRect& reference, Vec2 targetOffset,
                                                 Vec2 referenceOffset) {
    // Vectors multiply component by component, so each offset is a fraction of its element's own
    // width and height. A target of 50 x 20 with offset (0.5, 0) and a reference of 200 x 100 with
    // offset (0.5, 0) give (25 + 100, 0) = (125, 0).
    const Vec2 sum = targetOffset * SizeOf(target) + referenceOffset * SizeOf(reference);
    if (InsideReference(target, reference)) {
        // A child's local position is already relative to its parent, so adding the reference's
        // position would count it twice.
        target.node().SetLocalPosition({sum, 0});
    } else {
        const Vec3 ref = PositionOf(reference);
        // The reference's local position is used unconverted, so the two line up as intended when
        // both nodes share a parent space.
        target.node().SetLocalPosition({ref.x + sum.x, ref.y + sum.y, ref.z});
    }
}

void UIUtil::SetLocalPositionOfRectToAnotherRect(Button& target, const UIRect& reference, Vec2 targetOffset,
                                                 Vec2 referenceOffset) {
    SetLocalPositionOfRectToAnotherRect(GetRectTransformButton(target), reference, targetOffset, referenceOffset);
}

void UIUtil::SetLocalPositionOfRectToAnotherRect(Image& target, const Image& reference, Vec2 targetOffset,
                                                 Vec2 referenceOffset) {
    SetLocalPositionOfRectToAnotherRect(target.Area(), reference.Area(), targetOffset, referenceOffset);
}

void UIUtil::SetLocalPositionOfRectToAnotherRectHorizontally(UIRect& target, const UIRect& reference,
                                                             float targetOffset, float referenceOffset) {
    const float sum = targetOffset * SizeOf(target).x + referenceOffset * SizeOf(reference).x;
    const Vec3 ref = PositionOf(reference);
    // The other axis is not left alone: it becomes 0 inside the reference and takes the
    // reference's y beside it.
    target.node().SetLocalPosition(InsideReference(target, reference) ? Vec3(sum, 0, 0)
                                                                      : Vec3(ref.x + sum, ref.y, ref.z));
}

void UIUtil::SetLocalPositionOfRectToAnotherRectVertically(UIRect& target, const UIRect& reference, float targetOffset,
                                                           float referenceOffset) {
    const float sum = targetOffset * SizeOf(target).y + referenceOffset * SizeOf(reference).y;
    const Vec3 ref = PositionOf(reference);
    target.node().SetLocalPosition(InsideReference(target, reference) ? Vec3(0, sum, 0)
                                                                      : Vec3(ref.x, ref.y + sum, ref.z));
}

void UIUtil::SetLocalPositionOfRectToAnotherRectVertically(Button& target, const UIRect& reference, float targetOffset,
                                                           float referenceOffset) {
    SetLocalPositionOfRectToAnotherRectVertically(GetRectTransformButton(target), reference, targetOffset,
                                                  referenceOffset);
}

void UIUtil::SetLocalPositionOfRectToAnotherRectVertically(Image& target, const UIRect& reference, float targetOffset,
                                                           float referenceOffset) {
    SetLocalPositionOfRectToAnotherRectVertically(target.Area(), reference, targetOffset, referenceOffset);
}

void UIUtil::SetLocalPositionOfRectToAnotherRectVertically(Image& target, const Image& reference, float targetOffset,
                                                           float referenceOffset) {
    SetLocalPositionOfRectToAnotherRectVertically(target.Area(), reference.Area(), targetOffset, referenceOffset);
}

// Positions and sizes -----------------------------------------------------------------------------------------------

void UIUtil::SetLocalPosition(UIRect& target, float positionX, float positionY) { Place(target, positionX, positionY); }

void UIUtil::SetLocalPosition(UIRect& target, Vec2 localPosition) { Place(target, localPosition.x, localPosition.y); }

void UIUtil::SetLocalPositionX(UIRect& target, float positionX) { Place(target, positionX, PositionOf(target).y); }

void UIUtil::SetLocalPositionY(UIRect& target, float positionY) { Place(target, PositionOf(target).x, positionY); }

void UIUtil::SetLocalPositionY(Image& target, float positionY) { SetLocalPositionY(target.Area(), positionY); }

void UIUtil::ChangeLocalPositionX(UIRect& target, float change) {
    // Relative to the current position, so repeated calls add up: two changes of 10 move the
    // element by 20.
    target.node().SetLocalPosition(PositionOf(target) + Vec3(change, 0, 0));
}

void UIUtil::ChangeLocalPositionY(UIRect& target, float change) {
    target.node().SetLocalPosition(PositionOf(target) + Vec3(0, change, 0));
}

Vec3 UIUtil::WithLocalPositionX(const UIRect& target, float localPositionX) {
    const Vec3 position = PositionOf(target);
    return {localPositionX, position.y, position.z};
}

void UIUtil::HideUIElement(UIRect& target, Vec2 canvasSize) {
    // The node stays active, and each call shifts it again: on a canvas 1080 wide, x 0 becomes
    // -1080 and then -2160.
    target.node().SetLocalPosition(PositionOf(target) - Vec3(canvasSize.x, 0, 0));
}

void UIUtil::SetSize(UIRect& target, float width, float height) { target.SetSize({width, height}); }

void UIUtil::SetSize(UIRect& target, Vec2 size) { target.SetSize(size); }

void UIUtil::SetSize(Button& target, float width, float height) {
    GetRectTransformButton(target).SetSize({width, height});
}

void UIUtil::SetSize(Button& target, Vec2 size) { GetRectTransformButton(target).SetSize(size); }

void UIUtil::SetSizeX(UIRect& target, float width) { target.SetWidth(width); }

void UIUtil::SetSizeKeepRatioX(Image& target, float height) {
    const Vec2 sprite = SpriteSize(target);
    // Height is given and width follows: a 200 x 100 sprite at height 50 becomes 100 wide. The
    // sprite's height is the divisor, so it must not be zero.
    target.Area().SetSize({sprite.x / sprite.y * height, height});
}

// The element's node must carry an image; otherwise ImageOn throws and no size is written.
void UIUtil::SetSizeKeepRatioX(UIRect& target, float height) { SetSizeKeepRatioX(ImageOn(target), height); }

void UIUtil::SetSizeKeepRatioY(Image& target, float width) {
    const Vec2 sprite = SpriteSize(target);
    // The inverse case, with width given: a 200 x 100 sprite at width 50 becomes 25 high. Here the
    // sprite's width is the divisor and must not be zero.
    target.Area().SetSize({width, sprite.y / sprite.x * width});
}

void UIUtil::SetSizeKeepRatioY(UIRect& target, float width) { SetSizeKeepRatioY(ImageOn(target), width); }

void UIUtil::SetSizeKeepRatioY(Button& target, float width) {
    // Two lookups can throw here, first for the button's rectangle and then for the image on that
    // same node.
    SetSizeKeepRatioY(ImageOn(GetRectTransformButton(target)), width);
}

void UIUtil::SetTextSize(Text& target, float size) {
    // The font size has to be set before measuring, because the preferred width and height below
    // are those of the text at its current size.
    target.SetFontSize(size);
    UIRect& area = target.Area();
    // The height of a wrapping text depends on its width, so the width goes first.
    area.SetWidth(target.PreferredWidth());
    area.SetHeight(target.PreferredHeight());
}

void UIUtil::SetFontSizeOnly(Text& target, float size) { target.SetFontSize(size); }

void UIUtil::EnableTextAutoSize(Text& text) {
    // A fitter already on the node is reused, so repeated calls do not stack up further ones.
    auto* fitter = text.node().Get<ContentSizeFitter>();
    if (!fitter) fitter = &text.node().Add<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // A fitter found on the node may have been switched off, so it is enabled explicitly.
    fitter->SetEnabled(true);
}

// Queries -----------------------------------------------------------------------------------------------------------

bool UIUtil::IsClickOverUI() { return EventSystem::IsPointerOverUI(0); }

UIRect& UIUtil::GetRectTransformButton(Button& target) {
    UIRect* rect = target.node().Get<UIRect>();
    if (!rect) throw std::invalid_argument("the button '" + target.node().Name() + "' has no rectangle");
    return *rect;
}

// Looks only at the first child: a text on a later child or deeper down is not found. A button
// without children gives nullptr too, so callers must check the result.
Text* UIUtil::GetRichTextButton(Button& target) {
    Node& node = target.node();
    return node.ChildCount() > 0 ? node.Child(0).Get<Text>() : nullptr;
}
