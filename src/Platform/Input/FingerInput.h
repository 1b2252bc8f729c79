#pragma once

#include <map>
#include <optional>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Input/Finger.h"
#include "Platform/Input/Touch.h"
#include "Platform/Scene/Node.h"

class Camera;
class FingerSelectable;

/// The scene's finger events and finger selection.
///
/// While it is enabled on an active node, each frame, right after the interface has seen the touches and before the
/// physics phase, it reports every finger that came down, every finger on the screen and every finger that lifted,
/// in that order; a finger that comes down off the interface picks up the selectable under it, and lets it go when it
/// lifts; then the finger drags follow their fingers. Disabled, it reports nothing and lets go of what it holds. When
/// several are enabled, the first enabled one does this work.
///
///     FingerInput::onFingerDown.Add(*this, [this](const Finger& finger) { SelectBlock(finger); });
class FingerInput : public Component {
public:
    /// Whose rays pick selectables and whose view the drags follow; the main camera when empty.
    Handle<Camera> camera;
    /// The layers a selecting ray may hit.
    unsigned selectLayerMask = Layers::kDefaultQueryMask;
    /// The longest selecting ray.
    float selectDistance = 1000;
    /// While something is held, other fingers pick up nothing.
    bool singleSelection = true;

    static inline FingerEvent onFingerDown;
    static inline FingerEvent onFingerUpdate;
    static inline FingerEvent onFingerUp;

    /// Adds the frame's hook; the app calls it once at start, after the interface has added its own.
    static void Install();
    /// The instance that does the work this frame, or nullptr.
    static FingerInput* Current();

    /// The camera in use, or nullptr.
    Camera* ViewCamera() const;
    /// Where the ray through a screen point meets the horizontal plane at `height`; none when it runs along it or
    /// away from it.
    std::optional<Vec3> ScreenToPlane(Vec2 screenPosition, float height) const;
    /// The enabled selectable on what the ray through a screen point hits first (on its node or the nearest
    /// ancestor that carries one), or nullptr.
    FingerSelectable* SelectableUnder(Vec2 screenPosition) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Process();
    Finger Describe(const Touch& touch) const;

    std::map<int, Vec2> _starts;  // where each finger came down
};
