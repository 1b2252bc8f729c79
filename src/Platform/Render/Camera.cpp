/*
 * Turns a camera's settings and its node's pose into matrices, and converts points between world,
 * viewport and screen space. Enabling and disabling keep the camera in a shared list that Main()
 * searches. PixelRect gives the aspect for the projection, ViewProjection serves
 * WorldToViewportPoint and, inverted, ViewportPointToRay, and the screen variants only add or
 * remove the pixel rectangle. No matrix is stored, so a changed field counts from the next call.
 */
#include "Platform/Render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Render/Display.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Scene/Node.h"

namespace {
// Without a display (playtest that does not draw), the reference portrait screen stands in.
constexpr int kReferenceWidth = 540, kReferenceHeight = 960;

glm::ivec2 ScreenSize() {
    const int w = Display::PixelWidth(), h = Display::PixelHeight();
    return w > 0 && h > 0 ? glm::ivec2(w, h) : glm::ivec2(kReferenceWidth, kReferenceHeight);
}
}  // namespace

void Camera::OnEnable() { render_internal::Cameras().push_back(this); }

void Camera::OnDisable() { render_internal::Unregister(render_internal::Cameras(), this); }

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : render_internal::Cameras()) {
        // A marked camera beats an unmarked one whatever their depths. Between equals the lower
        // depth wins, and a tie keeps the one earlier in the list.
        if (!best || (c->isMain && !best->isMain) || (c->isMain == best->isMain && c->depth < best->depth)) best = c;
    }
    return best;
}

glm::ivec4 Camera::PixelRect() const {
    const glm::ivec2 screen = ScreenSize();
    const Vec4 v = glm::clamp(viewport, Vec4(0), Vec4(1));
    const int x = int(std::lround(v.x * float(screen.x))), y = int(std::lround(v.y * float(screen.y)));
    // The size is cut to what is left beyond the origin: on a screen 540 pixels wide, x 0.5 with
    // width 0.75 gives min(0.75, 0.5) * 540 = 270 pixels.
    const int w = int(std::lround(std::min(v.z, 1 - v.x) * float(screen.x)));
    const int h = int(std::lround(std::min(v.w, 1 - v.y) * float(screen.y)));
    // At least one pixel each way, because Aspect and the screen conversions divide by these.
    return {x, y, std::max(w, 1), std::max(h, 1)};
}

float Camera::Aspect() const {
    const glm::ivec4 r = PixelRect();
    return float(r.z) / float(r.w);
}

Mat4 Camera::ViewMatrix() const {
    // The node's scale does not stretch the view.
    const Mat4 pose = glm::translate(Mat4(1), node().Position()) * glm::mat4_cast(node().Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize,
                          nearClip, farClip);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 clip = ViewProjection() * Vec4(world, 1);
    // A w close to zero is replaced, so the division stays finite.
    const Vec3 ndc = Vec3(clip) / (std::abs(clip.w) > Math::kEpsilon ? clip.w : Math::kEpsilon);
    const float distance = (ViewMatrix() * Vec4(world, 1)).z;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const glm::ivec4 r = PixelRect();
    return {float(r.x) + v.x * float(r.z), float(r.y) + v.y * float(r.w), v.z};
}

Ray Camera::ViewportPointToRay(Vec3 point) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc(point.x * 2 - 1, point.y * 2 - 1);
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    const glm::ivec4 r = PixelRect();
    return ViewportPointToRay({(screen.x - float(r.x)) / float(r.z), (screen.y - float(r.y)) / float(r.w), 0});
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Ray ray = ViewportPointToRay(point);
    const Vec3 forward = node().Rotation() * Vec3(0, 0, 1);
    // The ray starts on the near plane; walk it until the distance along the forward is z.
    const float startDepth = glm::dot(ray.origin - node().Position(), forward);
    // The cosine between ray and forward: a slanted ray must go further to gain the same depth.
    // With startDepth 0.3, z 10 and along 0.8 it walks 9.7 / 0.8 = 12.125 units.
    const float along = glm::dot(ray.direction, forward);
    return ray.GetPoint(along > Math::kEpsilon ? (point.z - startDepth) / along : 0.f);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const glm::ivec4 r = PixelRect();
    return ViewportToWorldPoint({(screen.x - float(r.x)) / float(r.z), (screen.y - float(r.y)) / float(r.w), screen.z});
}
