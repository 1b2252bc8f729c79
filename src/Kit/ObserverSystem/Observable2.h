#pragma once

#include "Kit/ObserverSystem/Observable.h"

/// An observer list whose handlers take two payload values. Its raise walks the set itself, without a snapshot, so
/// its handlers must not subscribe or unsubscribe on the same list while it runs.
template <class T1, class T2>
class Observable2 : public Observable<> {
public:
    using Action = Handler<void(T1, T2)>;

    explicit Observable2(ObserverType type) : Observable<>(type) {}

    /// Subscribes an action taking both values; refused unless the tag is Parameter.
    Observable2& operator+=(Action action) {
        if (Validate(ObserverType::Parameter) && Callable(bool(action))) AddObserver(std::move(action));
        return *this;
    }
    Observable2& operator-=(const Action& action) {
        if (Validate(ObserverType::Parameter)) RemoveObserver(action);
        return *this;
    }

    /// Calls every action with both values, in walking order.
    void Fire(const T1& param1, const T2& param2) {
        _actions.Walk([&](const Action& action) { action(param1, param2); });
    }

    int Count() const { return _actions.LiveCount(); }

private:
    void AddObserver(Action action) { _actions.Add(std::move(action)); }
    void RemoveObserver(const Action& action) { _actions.Remove(action.Key()); }

    HandlerSet<void(T1, T2)> _actions;
};
