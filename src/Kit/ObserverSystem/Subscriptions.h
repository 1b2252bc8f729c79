#pragma once

/// Every observer list and event keeps its handlers in a holder of this kind, so that the whole game's subscriptions
/// can be counted: a figure that only grows while levels come and go means some feature forgets to unsubscribe.
class SubscriptionHolder {
public:
    SubscriptionHolder(const SubscriptionHolder&) = delete;
    SubscriptionHolder& operator=(const SubscriptionHolder&) = delete;

    /// Handlers whose owner is alive, or that have no owner to outlive.
    virtual int LiveCount() const = 0;
    /// Handlers whose owner was destroyed without unsubscribing; the next raise drops them.
    virtual int StaleCount() const = 0;

protected:
    SubscriptionHolder();
    virtual ~SubscriptionHolder();
};

namespace Subscriptions {

/// Live handlers over every observer list and event in the game.
int Count();
/// Handlers left behind by owners that were destroyed while still subscribed.
int Stale();

}  // namespace Subscriptions
