/*
 * Sends a node through a list of waypoints, in world space or in its parent's, and can turn it to
 * face along the route. The two factories differ only in the flag that picks the space. Capture
 * joins the node's current position to the stored waypoints and builds the path; Apply then
 * samples that path by eased fraction, places the node and hands over to Face once a look-ahead is
 * set.
 */
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenCore.h"

namespace {

/// Moves a node along a path that starts where the node stands when the tween starts.
class PathCore : public tween_detail::Core {
public:
    PathCore(TweenTarget t, double seconds, std::vector<Vec3> points, PathType type, int resolution, bool local)
        : Core(*t.owner, seconds),
          _node(t.node),
          _waypoints(std::move(points)),
          _type(type),
          _resolution(resolution),
          _local(local) {}

    void Capture() override {
        std::vector<Vec3> points;
        points.reserve(_waypoints.size() + 1);
        points.push_back(_local ? _node->LocalPosition() : _node->Position());
        // Copied rather than moved, so `_waypoints` stays whole and the path could be built from
        // it again.
        points.insert(points.end(), _waypoints.begin(), _waypoints.end());
        _path = TweenPath(std::move(points), _type, _resolution);
    }

    void Apply(float eased, int) override {
        const Vec3 here = _path.At(eased);
        if (_local)
            _node->SetLocalPosition(here);
        else
            _node->SetPosition(here);
        if (_lookAhead >= 0) Face(eased, here);
    }

    bool SetLookAt(float lookAhead) override {
        _lookAhead = std::max(0.f, lookAhead);
        return true;
    }

private:
    // Turns the node toward a point further on; near the end it keeps the heading of the path's last stretch.
    void Face(float fraction, Vec3 here) {
        const float ahead = fraction + _lookAhead;
        // With a look-ahead of 0.1, fraction 0.5 faces the point at 0.6. At 0.95 the sum passes 1,
        // so the heading is the one from 0.9 to the end.
        const Vec3 direction = ahead <= 1 ? _path.At(ahead) - here : _path.At(1) - _path.At(1 - _lookAhead);
        // Coinciding points give no heading to build a rotation from, so the node keeps the one it
        // has.
        if (glm::length(direction) < Math::kEpsilon) return;
        const Quat facing = Math::LookRotation(direction);
        if (_local)
            _node->SetLocalRotation(facing);
        else
            _node->SetRotation(facing);
    }

    Node* _node;
    std::vector<Vec3> _waypoints;
    PathType _type;
    int _resolution;
    bool _local;
    float _lookAhead = -1;  // below 0: the node keeps its rotation
    TweenPath _path;
};

}  // namespace

TweenHandle Tween::Path(TweenTarget target, std::vector<Vec3> waypoints, float seconds, PathType type, int resolution) {
    return tween_detail::Register(
        std::make_shared<PathCore>(target, seconds, std::move(waypoints), type, resolution, false));
}

TweenHandle Tween::LocalPath(TweenTarget target, std::vector<Vec3> waypoints, float seconds, PathType type,
                             int resolution) {
    return tween_detail::Register(
        std::make_shared<PathCore>(target, seconds, std::move(waypoints), type, resolution, true));
}
