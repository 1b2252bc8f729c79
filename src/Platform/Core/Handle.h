#pragma once

#include <memory>

/// Anything that others may point at without owning: a node, a component, a tween's target.
///
/// The owner frees it; everyone else keeps a Handle, which turns empty the moment the thing is destroyed, so a stale
/// pointer is an empty handle rather than a crash.
class Tracked {
public:
    Tracked() : _token(std::make_shared<char>()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    /// True until the owner has destroyed it (or has begun to).
    bool IsAlive() const { return _token != nullptr; }

    /// A weak token that expires when this is destroyed: what tweens, routines and subscriptions keep of their owner.
    std::weak_ptr<void> Token() const { return _token; }

protected:
    /// Expires every handle at once; called by owners when they destroy the object, before its memory goes.
    void ExpireHandles() { _token.reset(); }

private:
    std::shared_ptr<char> _token;
};

/// A non-owning pointer that knows when its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _token(target ? target->Token() : std::weak_ptr<void>{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !_token.expired() && _target; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _token;
};
