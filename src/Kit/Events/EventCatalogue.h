#pragma once

#include <span>
#include <string_view>

/// The hub's own list of its events, which each event enters where it is defined: what tools and tests count.
namespace EventManager {

enum class EventKind {
    List,       // an observer list: each handler once, queries answered by the first
    Multicast,  // a multicast event: subscription order, duplicates run, queries answered by the last
    Field,      // a public handler field, combined into and removed from like a multicast event
};

struct EventInfo {
    std::string_view name;
    EventKind kind;
    const void* event;
    int (*countSubscribers)(const void* event);

    /// Handlers subscribed to the event now whose owners are alive.
    int Subscribers() const { return countSubscribers(event); }
};

/// Every event of the hub, in the order of definition.
std::span<const EventInfo> Catalogue();

}  // namespace EventManager
