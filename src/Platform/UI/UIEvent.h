#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Log.h"

/// Names one listener of a UIEvent, so that it can be removed again.
using ListenerId = uint64_t;

namespace ui_detail {
inline ListenerId NextListenerId() {
    static ListenerId next = 0;
    return ++next;
}
}  // namespace ui_detail

/// A list of callbacks that a widget calls when something happens (a click, a new value).
///
/// A listener is removed by its id, or with every other listener of the same owner; a listener with an owner also
/// ends by itself when the owner is destroyed. A listener that throws is logged and the others still run.
template <class... Args>
class UIEvent {
public:
    /// Adds a listener that lives until it is removed.
    ListenerId AddListener(std::function<void(Args...)> call) { return Add(nullptr, std::move(call)); }
    /// Adds a listener that ends with `owner`.
    ListenerId AddListener(const Tracked& owner, std::function<void(Args...)> call) {
        return Add(&owner, std::move(call));
    }
    /// Adds a member function of `owner`.
    template <class T>
    ListenerId AddListener(T* owner, void (T::*method)(Args...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
    }
    /// Removes every listener that `owner` added.
    void RemoveListeners(const Tracked& owner) {
        std::erase_if(_listeners, [&owner](const Listener& l) { return l.owner == &owner; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    /// The listeners still in place (those of destroyed owners no longer count).
    int ListenerCount() const {
        int count = 0;
        for (auto& l : _listeners) count += l.owner == nullptr || !l.token.expired();
        return count;
    }

    /// Calls every listener in the order they were added; listeners added or removed meanwhile take effect next time.
    void Invoke(Args... args) {
        std::erase_if(_listeners, [](const Listener& l) { return l.owner && l.token.expired(); });
        const auto listeners = _listeners;
        for (auto& l : listeners) {
            if (l.owner && l.token.expired()) continue;
            Log::Guard("UI event listener", [&] { l.call(args...); });
        }
    }

private:
    struct Listener {
        ListenerId id;
        const Tracked* owner;
        std::weak_ptr<void> token;
        std::function<void(Args...)> call;
    };

    ListenerId Add(const Tracked* owner, std::function<void(Args...)> call) {
        const ListenerId id = ui_detail::NextListenerId();
        _listeners.push_back({id, owner, owner ? owner->Token() : std::weak_ptr<void>{}, std::move(call)});
        return id;
    }

    std::vector<Listener> _listeners;
};
