#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/PointerHandlers.h"
#include "Platform/UI/UIEvent.h"
#include "Platform/UI/UIRect.h"

/// A window onto content larger than itself, dragged by the finger, gliding on after a flick and springing back
/// past its ends. Put a RectMask on the viewport to clip the content.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// What moves; a child of the viewport.
    Handle<UIRect> content;
    /// What the content is seen through; the scroll view's own rectangle when empty.
    Handle<UIRect> viewport;
    bool horizontal = true, vertical = true;
    Movement movementType = Movement::Elastic;
    /// Roughly the seconds it takes to spring back after being pulled past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The fraction of its speed that a glide keeps after one second.
    float decelerationRate = 0.135f;

    /// Each time the content moves, with the normalised position.
    UIEvent<Vec2> onValueChanged;
    /// A drag of the finger begins, or ends (a glide may follow).
    UIEvent<> onBeginDrag;
    UIEvent<> onEndDrag;

    /// The content's position from 0 to 1 along each axis: 0 at the left and at the bottom.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    /// The speed of the content, in canvas units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    UIRect* Viewport() const;
    /// The content's and the viewport's rectangles in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    /// How far the content must move to be back within bounds (zero when it is).
    Vec2 Overshoot(Vec2 shift = Vec2(0)) const;
    void MoveContentTo(Vec2 anchoredPosition);
    Vec2 PointerInViewport(Vec2 screenPixel) const;

    bool _dragging = false;
    Vec2 _velocity{0};
    Vec2 _pointerStart{0}, _contentStart{0};
    Vec2 _previousPosition{0};
    Vec2 _springSpeed{0};
    Vec2 _lastReported{-1};
};
