#pragma once

#include "Platform/Navigation/NavAgent.h"

/// Questions about walking agents.
class NavMeshUtil {
public:
    /// Whether the agent has arrived: its way is laid out and what remains of it is within its stopping distance.
    static bool IsReachedDestination(const NavAgent& navMeshAgent) {
        return !navMeshAgent.PathPending() && navMeshAgent.RemainingDistance() <= navMeshAgent.stoppingDistance;
    }
};
