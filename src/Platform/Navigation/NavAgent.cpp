/*
 * Steps a node straight toward its destination each update. SetDestination marks the path pending,
 * and the next OnUpdate clears that before it moves.
 */
#include "Platform/Navigation/NavAgent.h"

#include <algorithm>
#include <limits>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"

namespace {
Vec2 Ground(Vec3 point) { return {point.x, point.z}; }
}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _hasPath = true;
    _pathPending = true;
}

void NavAgent::ResetPath() {
    _hasPath = false;
    _pathPending = false;
}

Vec3 NavAgent::Destination() const { return _hasPath ? _destination : node().Position(); }

float NavAgent::RemainingDistance() const {
    if (_pathPending) return std::numeric_limits<float>::infinity();
    if (!_hasPath) return 0;
    return glm::distance(Ground(node().Position()), Ground(_destination));
}

void NavAgent::OnUpdate() {
    if (!_hasPath) return;
    _pathPending = false;
    const Vec3 position = node().Position();
    const Vec2 toGo = Ground(_destination) - Ground(position);
    const float remaining = glm::length(toGo);
    // The cap prevents overshoot: a step of 0.07 with 1.05 left and a stoppingDistance of 1
    // becomes 0.05. Once nothing is left to go, the method returns and HasPath stays true.
    const float step = std::min(speed * Time::Delta(), remaining - stoppingDistance);
    if (step <= 0) return;
    const Vec2 moved = Ground(position) + toGo / remaining * step;
    node().SetPosition({moved.x, position.y, moved.y});
}
