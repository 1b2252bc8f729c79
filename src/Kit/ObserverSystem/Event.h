#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Kit/ObserverSystem/Handler.h"
#include "Kit/ObserverSystem/Subscriptions.h"

template <class Signature>
class Multicast;

/// A multicast event: handlers run in the order they were subscribed, a handler subscribed twice runs twice (and
/// needs two unsubscriptions), and `-=` removes the last occurrence of an equal handler.
///
/// A raise walks the handlers present when it began: handlers added or removed by a handler take effect from the next
/// raise. An event whose handlers answer a value gives the last handler's answer; every handler runs.
template <class R, class... Args>
class Multicast<R(Args...)> : public SubscriptionHolder {
public:
    using Handler = ::Handler<R(Args...)>;
    /// What a raise answers: nothing for an action, else the last handler's answer, empty when none ran.
    using Answer = std::conditional_t<std::is_void_v<R>, void, std::optional<R>>;

    Multicast() = default;

    /// Appends a handler, even one equal to a handler already subscribed.
    Multicast& operator+=(Handler handler) {
        if (!handler) {
            handler_detail::WarnUncallable();
            return *this;
        }
        auto next = std::make_shared<List>(*_handlers);
        next->push_back(std::move(handler));
        _handlers = std::move(next);
        return *this;
    }

    /// Removes the last handler equal to this one; nothing when there is none.
    Multicast& operator-=(const Handler& handler) {
        const auto found = std::find(_handlers->rbegin(), _handlers->rend(), handler);
        if (found == _handlers->rend()) return *this;
        auto next = std::make_shared<List>(*_handlers);
        next->erase(next->begin() + (std::distance(found, _handlers->rend()) - 1));
        _handlers = std::move(next);
        return *this;
    }

    /// Calls every handler in subscription order with the payload; skips, and drops, those whose owner is gone.
    Answer Invoke(handler_detail::Param<Args>... args) {
        DropStale();
        const std::shared_ptr<const List> handlers = _handlers;  // this raise's own list, whatever handlers change
        if constexpr (std::is_void_v<R>) {
            for (auto& handler : *handlers)
                if (handler.OwnerAlive()) handler(args...);
        } else {
            std::optional<R> answer;
            for (auto& handler : *handlers)
                if (handler.OwnerAlive()) answer = handler(args...);
            return answer;
        }
    }

    bool IsEmpty() const { return _handlers->empty(); }
    /// Subscriptions whose owner is alive, each duplicate counted.
    int Count() const { return LiveCount(); }
    int LiveCount() const override { return Tally(true); }
    int StaleCount() const override { return Tally(false); }

private:
    using List = std::vector<Handler>;

    void DropStale() {
        if (StaleCount() == 0) return;
        auto next = std::make_shared<List>(*_handlers);
        std::erase_if(*next, [](const Handler& handler) { return !handler.OwnerAlive(); });
        _handlers = std::move(next);
    }

    int Tally(bool alive) const {
        return int(std::count_if(_handlers->begin(), _handlers->end(),
                                 [alive](const Handler& handler) { return handler.OwnerAlive() == alive; }));
    }

    // Replaced on every change and never changed in place, so a raise in progress keeps the list it began with.
    std::shared_ptr<const List> _handlers = std::make_shared<const List>();
};

/// A multicast event whose handlers take `Args`; `Event<R(Args...)>` is one whose handlers answer an R.
///
///     static Event<> blockCompletedEvent;              // void()
///     static Event<BaseBlock*> OnBlockExit;           // void(BaseBlock*)
///     static Event<int()> OnGetLevelTime;             // answers the last handler's int
template <class... Args>
class Event : public Multicast<void(Args...)> {};

template <class R, class... Args>
class Event<R(Args...)> : public Multicast<R(Args...)> {};

/// A public handler field that subscribers combine their handler into and remove it from again. It behaves as an
/// event of the same signature; the distinct name keeps the hub's three kinds of event apart.
template <class Signature>
class Delegate : public Multicast<Signature> {};
