#pragma once

#include <optional>
#include <vector>

#include "Kit/ObserverSystem/Handler.h"
#include "Kit/ObserverSystem/Subscriptions.h"

/// The handlers of one observer list: no two equal, walked in slot order.
///
/// A new handler takes the most recently freed slot, if a removal has freed one, else a new slot at the end. So the
/// walk follows subscription order, except that a handler subscribed after a removal takes the removed one's place:
/// subscribe A, B, C, remove A, subscribe D, and the walk is D, B, C. A set that empties forgets its slots, so the
/// next handler is first again.
template <class Signature>
class HandlerSet final : public SubscriptionHolder {
public:
    using Handler = ::Handler<Signature>;

    /// Adds the handler unless an equal one is present; answers whether it was added.
    bool Add(Handler handler) {
        if (Find(handler.Key()) >= 0) return false;
        if (_free.empty()) {
            _slots.push_back(std::move(handler));
        } else {
            _slots[_free.back()] = std::move(handler);
            _free.pop_back();
        }
        ++_count;
        return true;
    }

    /// Removes the handler with this key, if there is one; answers whether there was.
    bool Remove(const HandlerKey& key) {
        const int slot = Find(key);
        if (slot < 0) return false;
        Free(slot);
        return true;
    }

    /// The handlers in walking order, as they stand now; those of destroyed owners are dropped first.
    std::vector<Handler> Snapshot() {
        std::vector<Handler> handlers;
        handlers.reserve(_count);
        for (int slot = 0; slot < int(_slots.size()); ++slot)
            if (Handler* handler = LiveAt(slot)) handlers.push_back(*handler);
        return handlers;
    }

    /// The first handler in walking order whose owner is alive; the dead ones before it are dropped.
    std::optional<Handler> First() {
        for (int slot = 0; slot < int(_slots.size()); ++slot)
            if (Handler* handler = LiveAt(slot)) return *handler;
        return std::nullopt;
    }

    /// Calls `visit` with each handler in walking order, walking the set itself rather than a snapshot. A copy of
    /// each handler is made for its call, so one that unsubscribes itself is not freed while it runs.
    template <class Visit>
    void Walk(Visit&& visit) {
        for (int slot = 0; slot < int(_slots.size()); ++slot)
            if (Handler* handler = LiveAt(slot)) visit(Handler(*handler));
    }

    bool Contains(const HandlerKey& key) const { return Find(key) >= 0; }
    int LiveCount() const override { return Tally(true); }
    int StaleCount() const override { return Tally(false); }

private:
    int Find(const HandlerKey& key) const {
        for (int slot = 0; slot < int(_slots.size()); ++slot)
            if (_slots[slot] && _slots[slot]->Key() == key) return slot;
        return -1;
    }

    // The handler in this slot, or nullptr when the slot is free or its owner is gone (the slot is then freed).
    Handler* LiveAt(int slot) {
        auto& entry = _slots[slot];
        if (!entry) return nullptr;
        if (entry->OwnerAlive()) return &*entry;
        Free(slot);
        return nullptr;
    }

    void Free(int slot) {
        _slots[slot].reset();
        if (--_count == 0) {
            _slots.clear();
            _free.clear();
        } else {
            _free.push_back(slot);
        }
    }

    int Tally(bool alive) const {
        int count = 0;
        for (auto& entry : _slots) count += entry && entry->OwnerAlive() == alive;
        return count;
    }

    std::vector<std::optional<Handler>> _slots;
    std::vector<int> _free;  // freed slots, the most recent last
    int _count = 0;
};
