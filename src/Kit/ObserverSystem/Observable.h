#pragma once

#include "Kit/ObserverSystem/HandlerSet.h"
#include "Kit/ObserverSystem/ObserverType.h"

/// Observer lists: a set of handlers that a raise calls, each once, in the set's walking order (see HandlerSet).
/// Subscribing an equal handler a second time is ignored, and one `-=` removes it.
///
///     Observable<>          handlers without arguments: a notification
///     Observable<T>         handlers taking a T (a notification with a payload), or answering a T (a query)
///     Observable<P, R>      handlers taking a P and answering an R: a query with an argument
///
/// Each list carries the ObserverType it was made for. Observable<T>, which takes two shapes, refuses a handler of
/// the other shape with a warning through the kit log and leaves its sets as they were.
template <class... Types>
class Observable;

/// An observer list whose handlers take nothing.
template <>
class Observable<> {
public:
    using Action = Handler<void()>;

    explicit Observable(ObserverType type);
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    /// Subscribes an action, whatever the list's tag; an equal one already present stays as it is.
    Observable& operator+=(Action action);
    /// Unsubscribes the action equal to this one, if any.
    Observable& operator-=(const Action& action);

    /// Calls every action over a snapshot: one that unsubscribes during the raise is still called in it, one
    /// subscribed during the raise is first called at the next.
    void Fire();

    ObserverType Type() const { return _ObserverType; }
    /// Handlers subscribed and still alive.
    int Count() const;

protected:
    /// True when `type` is the list's tag; otherwise writes the refusal warning.
    bool Validate(ObserverType type) const;
    /// False, with a warning, for a handler made from a key alone: it has nothing to call.
    static bool Callable(bool callable);

private:
    void LogWarning(ObserverType type) const;
    // The unchecked halves of the operators: every check is made before these are reached.
    void AddObserver(Action action) { _actions.Add(std::move(action)); }
    void RemoveObserver(const Action& action) { _actions.Remove(action.Key()); }

    HandlerSet<void()> _actions;
    ObserverType _ObserverType;  // the tag given at creation; it never changes
};

/// An observer list of one payload type: notified with a T (tag Parameter), or asked for a T (tag Callback).
template <class T>
class Observable<T> : public Observable<> {
public:
    using Action = Handler<void(T)>;
    using Function = Handler<T()>;

    explicit Observable(ObserverType type) : Observable<>(type) {}

    /// Subscribes an action taking the payload; refused unless the tag is Parameter.
    Observable& operator+=(Action action) {
        if (Validate(ObserverType::Parameter) && Callable(bool(action))) AddObserver(std::move(action));
        return *this;
    }
    /// Subscribes a function answering the value; refused unless the tag is Callback.
    Observable& operator+=(Function function) {
        if (Validate(ObserverType::Callback) && Callable(bool(function))) AddObserver(std::move(function));
        return *this;
    }
    Observable& operator-=(const Action& action) {
        if (Validate(ObserverType::Parameter)) RemoveObserver(action);
        return *this;
    }
    Observable& operator-=(const Function& function) {
        if (Validate(ObserverType::Callback)) RemoveObserver(function);
        return *this;
    }
    /// Unsubscribes by key alone, from the set that the list's tag allows.
    Observable& operator-=(const HandlerKey& key) {
        if (Type() == ObserverType::Callback)
            RemoveObserver(Function(key));
        else
            RemoveObserver(Action(key));
        return *this;
    }

    /// Calls every action with the payload, over a snapshot as Observable<>::Fire does.
    void Fire(const T& param) {
        for (auto& action : _actions.Snapshot()) action(param);
    }
    /// The answer of the first function in walking order, no other being called; T's default when there is none.
    T Fire() {
        auto first = _functions.First();
        return first ? (*first)() : T{};
    }

    int Count() const { return _actions.LiveCount() + _functions.LiveCount(); }

private:
    void AddObserver(Action action) { _actions.Add(std::move(action)); }
    void AddObserver(Function function) { _functions.Add(std::move(function)); }
    void RemoveObserver(const Action& action) { _actions.Remove(action.Key()); }
    void RemoveObserver(const Function& function) { _functions.Remove(function.Key()); }

    HandlerSet<T()> _functions;
    HandlerSet<void(T)> _actions;
};

/// An observer list of queries that take an argument: only the first handler answers.
template <class ParameterType, class ReturnType>
class Observable<ParameterType, ReturnType> : public Observable<> {
public:
    using Function = Handler<ReturnType(ParameterType)>;

    explicit Observable(ObserverType type) : Observable<>(type) {}

    /// Subscribes a function, whatever the list's tag.
    Observable& operator+=(Function function) {
        if (Callable(bool(function))) AddObserver(std::move(function));
        return *this;
    }
    Observable& operator-=(const Function& function) {
        RemoveObserver(function);
        return *this;
    }

    /// The answer of the first function in walking order, no other being called; the default when there is none.
    ReturnType Fire(const ParameterType& param) {
        auto first = _actions.First();
        return first ? (*first)(param) : ReturnType{};
    }

    int Count() const { return _actions.LiveCount(); }

private:
    void AddObserver(Function function) { _actions.Add(std::move(function)); }
    void RemoveObserver(const Function& function) { _actions.Remove(function.Key()); }

    HandlerSet<ReturnType(ParameterType)> _actions;
};
