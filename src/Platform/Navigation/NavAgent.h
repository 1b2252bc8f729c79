#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

/// Walks its node toward a destination over the ground plane (x and z; its height stays as it is), at `speed`
/// units a second of scaled time, and stops `stoppingDistance` short of it.
///
/// The way is always the straight line, as nothing the game walks over has anything to go round: it is laid out at
/// the agent's first update after the destination was set, and until then the path is pending. The agent moves only
/// while it is enabled and its node active.
class NavAgent : public Component {
public:
    /// Units a second.
    float speed = 3.5f;
    /// How far short of the destination the agent stops.
    float stoppingDistance = 0;

    /// Sends the agent toward `destination`; its way is laid out at its next update.
    void SetDestination(Vec3 destination);
    /// Drops the destination: the agent stays where it is.
    void ResetPath();
    /// The destination, or the node's own position when there is none.
    Vec3 Destination() const;
    /// Whether there is a destination.
    bool HasPath() const { return _hasPath; }
    /// True from SetDestination until the way to it has been laid out.
    bool PathPending() const { return _pathPending; }
    /// The ground distance still to go along the way: infinite while the path is pending, 0 without a destination.
    float RemainingDistance() const;

protected:
    void OnUpdate() override;

private:
    Vec3 _destination{0};
    bool _hasPath = false;
    bool _pathPending = false;
};
