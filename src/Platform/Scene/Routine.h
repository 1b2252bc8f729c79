#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Core/Handle.h"

class Component;

/// Cuts short the waits that were given its token; the routine waiting on one ends without resuming.
class CancelSource {
public:
    void Cancel() { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }
    std::weak_ptr<bool> Token() const { return _cancelled; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, EndOfFrame, Child };
    Kind kind = Kind::NextFrame;
    double until = 0;   // the clock's time at which it resumes
    int64_t frame = 0;  // the frame in which it began: no wait but EndOfFrame ends in that same frame
    std::function<bool()> condition;
    std::weak_ptr<bool> cancel;  // when set and the flag turns true, the routine ends
    bool cancellable = false;
};

/// A resumable routine: a C++20 coroutine that runs on the main loop and waits with co_await.
///
///     Routine Blink() { while (true) { Toggle(); co_await Seconds(0.5f); } }
///     Routines::Start(*this, Blink());
///
/// Its first step runs at once when started. It belongs to an owner and ends, without resuming, when that owner is
/// destroyed (or, for a component, when its node is deactivated). Another routine may co_await it, which runs it to
/// the end inside the caller. Arguments are copied into the routine; take them by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;  // the routine this one awaits
        std::coroutine_handle<> continuation;       // the routine that awaits this one
        std::exception_ptr failure;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToCaller {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    h.promise().done = true;
                    if (auto c = h.promise().continuation) return c;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool IsValid() const { return bool(_handle); }
    HandleType Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it inside the caller.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    bool await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume();

private:
    explicit Routine(HandleType handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    HandleType _handle;
};

/// Awaitables. Scaled seconds follow the time scale; real seconds do not.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter Seconds(float seconds);
WaitAwaiter RealSeconds(float seconds);
/// A real-time wait that `cancel` cuts short: the routine then ends without resuming.
WaitAwaiter RealSeconds(float seconds, const CancelSource& cancel);
WaitAwaiter Until(std::function<bool()> condition);

/// A wait of a fixed length in game time, kept and awaited again and again: each `co_await` waits its length from
/// that moment.
struct WaitForSeconds {
    float seconds = 0;
    WaitAwaiter operator co_await() const { return Seconds(seconds); }
};
WaitAwaiter While(std::function<bool()> condition);

/// A started routine; stopping it ends it without resuming.
class RoutineId {
public:
    RoutineId() = default;
    explicit RoutineId(uint64_t id) : _id(id) {}
    uint64_t Value() const { return _id; }
    explicit operator bool() const { return _id != 0; }
    bool operator==(const RoutineId&) const = default;

private:
    uint64_t _id = 0;
};

/// The scheduler of routines and delayed calls.
class Routines {
public:
    /// Starts `routine` for `owner`; its first step runs before this returns.
    static RoutineId Start(const Component& owner, Routine routine);
    /// For owners that are not components (a service, a view model): ends when `owner` is destroyed.
    static RoutineId Start(const Tracked& owner, Routine routine);
    static void Stop(RoutineId id);
    /// Stops every routine of an owner.
    static void StopAll(const Tracked& owner);
    static bool IsRunning(RoutineId id);

    /// Calls `action` after `seconds` (scaled, or real when asked), unless the owner is gone by then.
    static RoutineId After(const Tracked& owner, float seconds, std::function<void()> action, bool realTime = false);
    /// Calls `action` after `delay`, then every `interval` seconds, until stopped or the owner is gone.
    static RoutineId Every(const Tracked& owner, float delay, float interval, std::function<void()> action,
                           bool realTime = false);

    /// Resumes the routines whose waits are over; the engine calls it after the updates (and EndOfFrame waits at
    /// the end of the frame).
    static void Step(bool endOfFrame);
    /// Ends the routines whose owners are gone; the engine calls it after destroying nodes.
    static void Prune();
    static int Count();
    static void Clear();
};
