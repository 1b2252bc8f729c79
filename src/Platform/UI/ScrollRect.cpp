/*
 * Scrolls content inside a viewport by changing its anchored position. During a drag OnDrag places
 * the content from the points saved by OnBeginDrag; otherwise OnLateUpdate springs it back or lets
 * it glide. Overshoot tells both how far the content is out of bounds, and MoveContentTo does the
 * writing and holds locked axes still. OnLateUpdate also measures the drag speed that feeds the
 * glide and reports a changed scroll position.
 */
#include "Platform/UI/ScrollRect.h"

#include <cmath>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/UI.h"

namespace {
constexpr float kStopSpeed = 1;           // canvas units per second below which a glide ends
constexpr float kVelocitySmoothing = 10;  // how quickly the measured drag speed follows the finger
constexpr float kRubberBandStiffness = 0.55f;

/// How far content pulled `overStretch` past an end is allowed to go: ever less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    // Avoids dividing by zero. Otherwise the result keeps the sign of the pull and stays below the
    // view's size: a pull of 100 in a view of 100 gives about 35.5.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * kRubberBandStiffness / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

/// The critically damped spring that eases a value to its target in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot make
    // the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Once the value reaches or passes the target it is put exactly there and stopped, so it does
    // not swing back.
    if ((target - current > 0) == (result > target)) result = target, speed = 0;
    return result;
}
}  // namespace

UIRect* ScrollRect::Viewport() const { return viewport ? viewport.Get() : Get<UIRect>(); }

Rect ScrollRect::ViewBounds() const { return Viewport()->GetRect(); }

// Gives the content's box in the viewport's own space. It takes all four corners, so rotated or
// scaled content is still enclosed. `content` must be set; the callers check that.
Rect ScrollRect::ContentBounds() const {
    UIRect* view = Viewport();
    const auto corners = content->WorldCorners();
    const Mat4 toView = glm::inverse(view->node().LocalToWorld());
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (Vec2 c : corners) {
        const Vec2 p = Vec2(toView * Vec4(c, 0, 1));
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

// Returns the correction that would bring the content back into bounds after moving it by `shift`,
// or zero if none is needed. With a view from 0 to 100 and content from 10 to 310 across, x is
// -10.
Vec2 ScrollRect::Overshoot(Vec2 shift) const {
    if (!content) return Vec2(0);
    const Rect view = ViewBounds();
    Rect c = ContentBounds();
    c.x += shift.x, c.y += shift.y;
    Vec2 offset(0);
    for (int i = 0; i < 2; ++i) {
        const float cMin = c.Min()[i], cMax = c.Max()[i], vMin = view.Min()[i], vMax = view.Max()[i];
        // Content smaller than the view rests at the view's top (or left); larger content must cover the view.
        if (c.Size()[i] <= view.Size()[i])
            offset[i] = i == 0 ? vMin - cMin : vMax - cMax;
        else if (cMin > vMin)
            offset[i] = vMin - cMin;
        else if (cMax < vMax)
            offset[i] = vMax - cMax;
    }
    // A locked axis reports no overshoot, so neither spring nor clamp acts on it.
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    return offset;
}

void ScrollRect::MoveContentTo(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

Vec2 ScrollRect::PointerInViewport(Vec2 screenPixel) const { return Viewport()->ScreenToLocal(screenPixel); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content || !IsActiveAndEnabled()) return;
    // The positions read below have to come from an up-to-date layout.
    UI::RebuildLayout();
    _dragging = true;
    _velocity = Vec2(0);
    // Starts from where the pointer went down, so the movement made before the drag was recognised
    // counts too; the OnDrag call below applies it at once.
    _pointerStart = PointerInViewport(data.pressPosition);
    _contentStart = content->AnchoredPosition();
    _previousPosition = _contentStart;
    onBeginDrag.Invoke();
    OnDrag(data);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !content) return;
    const Vec2 pointer = PointerInViewport(data.position);
    // Worked out from the start of the drag, not from the last event, so clamping and rubber
    // banding do not add up and the content meets the finger again on the way back.
    Vec2 position = _contentStart + (pointer - _pointerStart);
    const Vec2 current = content->AnchoredPosition();
    const Vec2 over = Overshoot(position - current);
    if (movementType == Movement::Clamped) position += over;
    if (movementType == Movement::Elastic) {
        const Vec2 viewSize = ViewBounds().Size();
        // Adding `over` puts the content at its bound, and the subtraction lets it pass by the
        // damped amount. Pulled 100 too far right in a view of 100, `over` is -100 and the content
        // ends about 35.5 past the edge.
        for (int i = 0; i < 2; ++i)
            if (over[i] != 0) position[i] = position[i] + over[i] - RubberDelta(over[i], viewSize[i]);
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // A drag that OnBeginDrag refused or OnDisable cut short raises no onEndDrag.
    if (!_dragging) return;
    _dragging = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vec2(0);
}

void ScrollRect::OnLateUpdate() {
    if (!content) return;
    const float dt = Time::RealDelta();
    const Vec2 position = content->AnchoredPosition();
    if (!_dragging && dt > 0) {
        const Vec2 over = Overshoot();
        Vec2 next = position;
        for (int i = 0; i < 2; ++i) {
            if (movementType == Movement::Elastic && over[i] != 0) {
                next[i] = SmoothDamp(position[i], position[i] + over[i], _springSpeed[i], elasticity, dt);
                _velocity[i] = _springSpeed[i];
                // The spring only creeps closer to its target, so the last hundredth of a unit is
                // jumped.
                if (std::abs(next[i] - (position[i] + over[i])) < 0.01f)
                    next[i] = position[i] + over[i], _velocity[i] = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, two frames of half a second keep 0.5 each.
                _velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[i]) < kStopSpeed) _velocity[i] = 0;
                next[i] += _velocity[i] * dt;
            } else {
                _velocity[i] = 0;
            }
        }
        // Checks the place about to be taken, so clamped content is corrected before it moves.
        if (movementType == Movement::Clamped) next += Overshoot(next - position);
        MoveContentTo(next);
    }
    if (_dragging && inertia && dt > 0) {
        const Vec2 measured = (position - _previousPosition) / dt;
        // Smooths out jumps between frames: at 0.02 s the new measurement weighs 0.2. The cap
        // keeps a long frame from overshooting it, and a finger held still lets the speed fade.
        _velocity = glm::mix(_velocity, measured, std::min(dt * kVelocitySmoothing, 1.f));
    }
    // Read again after the move, so the next measurement starts from where the content really is.
    _previousPosition = content->AnchoredPosition();
    const Vec2 normalized = NormalizedPosition();
    // Compares results, not causes, so drags, glides, resizing and SetNormalizedPosition are all
    // reported here, at most once per update.
    if (normalized != _lastReported) {
        _lastReported = normalized;
        onValueChanged.Invoke(normalized);
    }
}

Vec2 ScrollRect::NormalizedPosition() {
    if (!content) return Vec2(0);
    const Rect view = ViewBounds(), c = ContentBounds();
    Vec2 out(0);
    for (int i = 0; i < 2; ++i) {
        const float room = c.Size()[i] - view.Size()[i];
        // On each axis 0 is the left or bottom end and 1 the right or top. Content that fits
        // reports left and top, where Overshoot rests it.
        out[i] = room > 0 ? (view.Min()[i] - c.Min()[i]) / room : (i == 0 ? 0.f : 1.f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    UI::RebuildLayout();
    const Rect view = ViewBounds(), c = ContentBounds();
    Vec2 shift(0);
    for (int i = 0; i < 2; ++i) {
        const float room = c.Size()[i] - view.Size()[i];
        // Reverses NormalizedPosition: with a view from 0 to 100 and content from 0 to 300, room
        // is 200, so 0.5 asks for a minimum of -100 and a shift of -100. An axis without room
        // stays put.
        if (room > 0) shift[i] = (view.Min()[i] - position[i] * room) - c.Min()[i];
    }
    // The shift is in the viewport's space, which is the content's parent's in a normal set-up.
    MoveContentTo(content->AnchoredPosition() + shift);
    // Otherwise a glide under way would carry the content off the position just set.
    _velocity = Vec2(0);
}
