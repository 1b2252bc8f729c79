/*
 * Stateless shortcuts that mostly read a node's transform, change part of it and write it back.
 * The overloads taking a target node pass its world position to the ones taking a point. The sound
 * helpers differ: they create a temporary node that plays a clip and is destroyed by a timer.
 */
#include "DevTools/Tools/HelperFunctions.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"

namespace Kestrun::Tools::HelperFunctions {

namespace {
constexpr Quat kNoRotation{1, 0, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
}  // namespace

void LocalReset(Node& transform, bool resetScale) {
    ResetLocalPos(transform);
    ResetLocalRot(transform);
    if (resetScale) ResetScale(transform);
}

void Reset(Node& transform, bool resetScale) {
    ResetPos(transform);
    ResetRot(transform);
    // This sets the local scale even here, so the world scale still follows the parents.
    if (resetScale) ResetScale(transform);
}

void ResetLocalPos(Node& transform) { transform.SetLocalPosition(Vec3(0)); }
void ResetLocalRot(Node& transform) { transform.SetLocalRotation(kNoRotation); }
void ResetPos(Node& transform) { transform.SetPosition(Vec3(0)); }
void ResetRot(Node& transform) { transform.SetRotation(kNoRotation); }
void ResetScale(Node& transform) { transform.SetLocalScale(Vec3(1)); }

namespace {
// Works on the world position: under a rotated parent, changing one world coordinate can change
// several local ones.
void SetAxis(Node& transform, int axis, float value) {
    Vec3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
}
void AddAxis(Node& transform, int axis, float value) {
    Vec3 position = transform.Position();
    position[axis] += value;
    transform.SetPosition(position);
}
}  // namespace

void SetX(Node& transform, float x) { SetAxis(transform, 0, x); }
void SetY(Node& transform, float y) { SetAxis(transform, 1, y); }
void SetZ(Node& transform, float z) { SetAxis(transform, 2, z); }
void AddX(Node& transform, float x) { AddAxis(transform, 0, x); }
void AddY(Node& transform, float y) { AddAxis(transform, 1, y); }
void AddZ(Node& transform, float z) { AddAxis(transform, 2, z); }

Quat GetLookAtRotation(const Node& transform, Vec3 target) {
    return Math::LookRotation(target - transform.Position(), kUp);
}
Quat GetLookAtRotation(const Node& transform, const Node& target) {
    return GetLookAtRotation(transform, target.Position());
}
Quat GetLookAwayFromRotation(const Node& transform, Vec3 target) {
    // The look-at direction reversed: from the origin with a target at (0, 0, 5) it is (0, 0, -5).
    return Math::LookRotation(transform.Position() - target, kUp);
}
Quat GetLookAwayFromRotation(const Node& transform, const Node& target) {
    return GetLookAwayFromRotation(transform, target.Position());
}
void LookAwayFrom(Node& transform, Vec3 target) { transform.SetRotation(GetLookAwayFromRotation(transform, target)); }
void LookAwayFrom(Node& transform, const Node& target) { LookAwayFrom(transform, target.Position()); }

void CopyPositionFrom(Node& target, const Node& source, bool isLocal) {
    if (isLocal)
        target.SetLocalPosition(source.LocalPosition());
    else
        target.SetPosition(source.Position());
}

void CopyRotationFrom(Node& target, const Node& source, bool isLocal) {
    if (isLocal)
        target.SetLocalEuler(source.LocalEuler());
    else
        target.SetEuler(source.Euler());
}

void CopyTransformValuesFrom(Node& target, const Node& source, bool isLocal) {
    CopyPositionFrom(target, source, isLocal);
    CopyRotationFrom(target, source, isLocal);
}

bool ContainsMask(unsigned mask, int layerNumber) {
    // The range tests come first because shifting by a negative or too large count is undefined.
    // Mask 5 has bits 0 and 2 set, so layer 2 gives true and layer 1 false.
    return layerNumber >= 0 && layerNumber < Layers::kCount && (mask & (1u << layerNumber)) != 0;
}

Vec4 WithAlpha(Vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// The returned node is temporary, so a caller that keeps it needs a handle rather than the
// reference. With a null clip the node is still created and returned, with a timer of zero
// seconds.
Node& PlayClipAtPoint(const ClipRef& clip, Vec3 position, float volume, float pitch, float /*pan*/) {
    // The time scale is shared by the whole program, so it is saved here and put back before
    // returning; a new early return in between would leave it at 1.
    const float scale = Time::Scale();
    Time::SetScale(1);
    Node& holder = SceneManager::CreateNode("One-shot audio");
    holder.SetPosition(position);
    auto& source = holder.Add<AudioSource>();
    // Playback is left to the Play call below, once the clip, volume and pitch are set.
    source.playOnAwake = false;
    source.clip = clip;
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.Play();
    // Sounds play in real time, so the object goes after the clip's length in real time, whatever the time scale.
    const float seconds = clip ? float(clip->Length()) : 0;
    // The callback holds a handle, not a reference, so it finds nothing to destroy if the node has
    // already gone.
    Handle<Node> played(holder);
    Routines::After(
        holder, seconds,
        [played] {
            if (Node* node = played.Get()) Destroy(*node);
        },
        true);
    Time::SetScale(scale);
    return holder;
}

Node& Play(const ClipRef& clip) { return PlayClipAtPoint(clip, Vec3(0)); }

}  // namespace Kestrun::Tools::HelperFunctions
