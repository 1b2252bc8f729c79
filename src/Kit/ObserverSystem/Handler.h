#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Platform/Core/Handle.h"

namespace handler_detail {

// Room for any member function pointer (two words in the ABIs we build for) or plain function pointer.
inline constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

// One address per type: tells member function pointers of different classes or shapes apart even when their bytes
// agree (two first virtual functions, say).
template <class T>
inline constexpr char kTypeTag = 0;
inline constexpr char kKeyedCallable = 0;

template <class Method>
struct MemberClass;
template <class Signature, class Class>
struct MemberClass<Signature Class::*> {
    using type = Class;
};

// The address of the whole object, so that a key made through any of its bases names the same owner.
template <class Owner>
const void* ObjectAddress(const Owner* owner) {
    if constexpr (std::is_polymorphic_v<Owner>)
        return dynamic_cast<const void*>(owner);
    else
        return static_cast<const void*>(owner);
}

// The weak token of an owner that the scene can destroy; none for anything else.
template <class Owner>
const Tracked* AsTracked(const Owner* owner) {
    if constexpr (std::is_base_of_v<Tracked, Owner>)
        return owner;
    else if constexpr (std::is_polymorphic_v<Owner>)
        return dynamic_cast<const Tracked*>(owner);
    else
        return nullptr;
}

// How a handler receives each payload value: by const reference, or as the reference the event is declared with.
template <class T>
using Param = const T&;

// Warns that a handler made from a key alone was given to subscribe: it has nothing to call, so it is left out.
void WarnUncallable();

}  // namespace handler_detail

/// Who a handler is: the same method on the same object, the same free function, or the same owner and tag. Two
/// handlers with equal keys are the same subscription, however separately they were made.
class HandlerKey {
public:
    HandlerKey() = default;
    /// A callable that `owner` subscribed under `tag`; remove it again with the same pair.
    template <class Owner>
    HandlerKey(const Owner* owner, std::string_view tag)
        : _target(handler_detail::ObjectAddress(owner)), _kind(&handler_detail::kKeyedCallable), _tag(tag) {}
    /// A callable with no owner, subscribed under `tag`.
    explicit HandlerKey(std::string_view tag) : _kind(&handler_detail::kKeyedCallable), _tag(tag) {}

    bool operator==(const HandlerKey&) const = default;
    bool IsEmpty() const { return _kind == nullptr; }

private:
    template <class>
    friend class Handler;

    const void* _target = nullptr;  // the object, as the method's own class sees it
    const void* _kind = nullptr;    // the method pointer's type, or the keyed-callable mark
    std::array<unsigned char, handler_detail::kMethodBytes> _method{};
    std::string _tag;
};

template <class Signature>
class Handler;

/// A callable bound to a target, equal to another by target and method, which is what lets a feature unsubscribe
/// with a handler made afresh:
///
///     EventManager::OnShowView += {this, &MainMenuView::HandleShow};
///     EventManager::OnShowView -= {this, &MainMenuView::HandleShow};
///
/// When the target can be destroyed by the scene (it derives from Tracked, as every Component and Node does), the
/// handler keeps its weak token, and observer lists and events skip and drop it once the target is gone.
template <class R, class... Args>
class Handler<R(Args...)> {
public:
    Handler() = default;

    /// Only the key: enough to unsubscribe, never called.
    Handler(HandlerKey key) : _key(std::move(key)) {}

    /// `method` called on `owner`.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> &&
        std::is_invocable_r_v<R, Method, Owner*, handler_detail::Param<Args>...>
        Handler(Owner* owner, Method method) {
        using Class = typename handler_detail::MemberClass<Method>::type;
        static_assert(sizeof(Method) <= handler_detail::kMethodBytes);
        _key._target = static_cast<const Class*>(owner);
        _key._kind = &handler_detail::kTypeTag<Method>;
        std::memcpy(_key._method.data(), &method, sizeof method);
        Track(owner);
        _invoke = &CallMember<Class, Method>;
    }

    /// A free function (or a static member function).
    template <class Function>
    requires std::is_function_v<Function> && std::is_invocable_r_v<R, Function*, handler_detail::Param<Args>...>
    Handler(Function* function) {
        _key._kind = &handler_detail::kTypeTag<Function*>;
        std::memcpy(_key._method.data(), &function, sizeof function);
        _invoke = &CallFunction<Function>;
    }

    /// Any callable, owned by `owner` and known by `tag`, for the rare handler that is not a method of its owner.
    template <class Owner, class Callable>
    requires std::is_invocable_r_v < R, std::decay_t<Callable>
    &, handler_detail::Param<Args>... > Handler(Owner* owner, std::string_view tag, Callable&& call)
        : _key(owner, tag) {
        Track(owner);
        Store(std::forward<Callable>(call));
    }

    /// Any callable with no owner, known by `tag`.
    template <class Callable>
    requires std::is_invocable_r_v < R, std::decay_t<Callable>
    &, handler_detail::Param<Args>... > Handler(std::string_view tag, Callable&& call) : _key(tag) {
        Store(std::forward<Callable>(call));
    }

    /// Calls the target; only for a handler that has one.
    R operator()(handler_detail::Param<Args>... args) const { return _invoke(*this, args...); }

    /// False for a handler made from a key alone.
    explicit operator bool() const { return _invoke != nullptr; }
    /// False once the owner it was made for has been destroyed; true for a handler without such an owner.
    bool OwnerAlive() const { return !_tracked || !_life.expired(); }
    const HandlerKey& Key() const { return _key; }

    friend bool operator==(const Handler& a, const Handler& b) { return a._key == b._key; }

private:
    template <class Owner>
    void Track(const Owner* owner) {
        if (const Tracked* tracked = handler_detail::AsTracked(owner)) {
            _life = tracked->Token();
            _tracked = true;
        }
    }

    template <class Callable>
    void Store(Callable&& call) {
        using Stored = std::decay_t<Callable>;
        _callable = std::make_shared<Stored>(std::forward<Callable>(call));
        _invoke = &CallStored<Stored>;
    }

    template <class Class, class Method>
    static R CallMember(const Handler& self, handler_detail::Param<Args>... args) {
        Method method;
        std::memcpy(&method, self._key._method.data(), sizeof method);
        auto* target = const_cast<Class*>(static_cast<const Class*>(self._key._target));
        if constexpr (std::is_void_v<R>)
            std::invoke(method, target, args...);
        else
            return std::invoke(method, target, args...);
    }

    template <class Function>
    static R CallFunction(const Handler& self, handler_detail::Param<Args>... args) {
        Function* function;
        std::memcpy(&function, self._key._method.data(), sizeof function);
        if constexpr (std::is_void_v<R>)
            function(args...);
        else
            return function(args...);
    }

    template <class Stored>
    static R CallStored(const Handler& self, handler_detail::Param<Args>... args) {
        auto& call = *static_cast<Stored*>(self._callable.get());
        if constexpr (std::is_void_v<R>)
            std::invoke(call, args...);
        else
            return std::invoke(call, args...);
    }

    HandlerKey _key;
    std::weak_ptr<void> _life;
    bool _tracked = false;
    std::shared_ptr<void> _callable;  // shared, so that copying a handler into a raise's snapshot costs no allocation
    R (*_invoke)(const Handler&, handler_detail::Param<Args>...) = nullptr;
};
