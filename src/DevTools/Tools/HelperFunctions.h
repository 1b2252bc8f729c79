#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"

namespace Kestrun::Tools {

/// Small shortcuts on transforms, components, colours, layer masks and sounds.
namespace HelperFunctions {

/// Local position zero and local rotation none; local scale one too when asked.
void LocalReset(Node& transform, bool resetScale = false);
/// World position zero and world rotation none; local scale one too when asked.
void Reset(Node& transform, bool resetScale = false);
void ResetLocalPos(Node& transform);
void ResetLocalRot(Node& transform);
void ResetPos(Node& transform);
void ResetRot(Node& transform);
void ResetScale(Node& transform);

/// Replaces one world coordinate.
void SetX(Node& transform, float x);
void SetY(Node& transform, float y);
void SetZ(Node& transform, float z);
/// Adds to one world coordinate.
void AddX(Node& transform, float x);
void AddY(Node& transform, float y);
void AddZ(Node& transform, float z);

/// The rotation that looks from the transform towards the target.
Quat GetLookAtRotation(const Node& transform, Vec3 target);
Quat GetLookAtRotation(const Node& transform, const Node& target);
/// The rotation that looks from the target towards the transform, and turning the transform so.
Quat GetLookAwayFromRotation(const Node& transform, Vec3 target);
Quat GetLookAwayFromRotation(const Node& transform, const Node& target);
void LookAwayFrom(Node& transform, Vec3 target);
void LookAwayFrom(Node& transform, const Node& target);

/// Copies the position, the rotation (as Euler angles) or both, in local or world space.
void CopyPositionFrom(Node& target, const Node& source, bool isLocal = false);
void CopyRotationFrom(Node& target, const Node& source, bool isLocal = false);
void CopyTransformValuesFrom(Node& target, const Node& source, bool isLocal = false);

/// Adds a component to the object.
template <class T>
T& AddComponent(Node& object) {
    return object.Add<T>();
}
template <class T>
T& AddComponent(const Component& component) {
    return component.node().Add<T>();
}
/// The object's component of that type, added when it has none.
template <class T>
T& GetOrAddComponent(Node& object) {
    if (T* found = object.Get<T>()) return *found;
    return object.Add<T>();
}
template <class T>
T& GetOrAddComponent(const Component& component) {
    return GetOrAddComponent<T>(component.node());
}
/// Whether the object carries a component of that type.
template <class T>
bool HasComponent(const Node& object) {
    return object.Get<T>() != nullptr;
}
template <class T>
bool HasComponent(const Component& component) {
    return HasComponent<T>(component.node());
}

/// Whether the layer's bit is set in the mask.
bool ContainsMask(unsigned mask, int layerNumber);
/// The colour (red, green, blue, alpha) with another alpha.
Vec4 WithAlpha(Vec4 color, float alpha);

/// Plays a clip once from a new object "One-shot audio" at `position`, which goes when the clip has played. Runs at
/// time scale 1 and gives the scale back before it returns. The mixer plays every voice centred, so `pan` is kept
/// for callers but not heard.
Node& PlayClipAtPoint(const ClipRef& clip, Vec3 position, float volume = 1, float pitch = 1, float pan = 0);
/// The same at the origin.
Node& Play(const ClipRef& clip);

}  // namespace HelperFunctions

}  // namespace Kestrun::Tools
