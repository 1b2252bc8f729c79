/*
 * Drives coroutines step by step, with one entry per started routine kept in a single static list.
 * StartEntry takes the handle out of its Routine, runs the first step and keeps the entry only if
 * the coroutine suspended. From then on Step asks Check whether the innermost coroutine's wait is
 * over and resumes that one, which hands control back to its caller when it finishes. A step may
 * start or stop other routines, so entries are looked up again by id after it.
 */
#include "Platform/Scene/Routine.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"

namespace {

struct Entry {
    uint64_t id;
    std::weak_ptr<void> owner;
    const Component* component;  // read only while `owner` is alive
    Routine::HandleType top;
    bool stopped = false;
};

struct Scheduler {
    std::vector<Entry> entries;
    // Starts at 1 because 0 stands for no routine, both in `running` and in an empty RoutineId.
    uint64_t nextId = 1;
    uint64_t running = 0;
};

Scheduler& Get() {
    static Scheduler scheduler;
    return scheduler;
}

Routine::HandleType Innermost(Routine::HandleType h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

// The expiry test comes first because `component` dangles once the owner is gone. It is null for
// other owners, which end only by being destroyed.
bool OwnerGone(const Entry& e) {
    if (e.owner.expired()) return true;
    return e.component && !e.component->node().ActiveInHierarchy();
}

// Is the innermost wait over? Cancelled and broken waits end the routine instead.
enum class Verdict { Wait, Resume, End };

Verdict Check(const Wait& wait, bool endOfFrame, int64_t suspendedFrame) {
    if (wait.cancellable) {
        auto flag = wait.cancel.lock();
        // A destroyed CancelSource leaves an expired token, which ends the wait just as a raised
        // flag does.
        if (!flag || *flag) return Verdict::End;
    }
    if (wait.kind == Wait::Kind::EndOfFrame) return endOfFrame ? Verdict::Resume : Verdict::Wait;
    // A wait made in frame 10 can end in frame 11 at the earliest, so even Seconds(0) gives up the
    // rest of its frame.
    if (endOfFrame || Time::Frame() <= suspendedFrame) return Verdict::Wait;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return Verdict::Resume;
        // The tiny margin absorbs rounding: with `until` at 2.5, a clock at 2.4999999999 counts as
        // there instead of costing another frame.
        case Wait::Kind::Seconds: return Time::Now() + 1e-9 >= wait.until ? Verdict::Resume : Verdict::Wait;
        case Wait::Kind::RealSeconds: return Time::RealNow() + 1e-9 >= wait.until ? Verdict::Resume : Verdict::Wait;
        case Wait::Kind::Until: {
            bool met = false;
            if (!Log::Guard("a routine's wait condition", [&] { met = wait.condition(); })) return Verdict::End;
            return met ? Verdict::Resume : Verdict::Wait;
        }
        default: return Verdict::Wait;
    }
}

// Destroys the coroutine but leaves the entry, which the caller must erase. Only a coroutine that
// ran to its end can have a failure to report.
void Finish(Entry& e) {
    if (e.top.done() && e.top.promise().failure) {
        try {
            std::rethrow_exception(e.top.promise().failure);
        } catch (const std::exception& ex) {
            Log::CountFailure("a routine", ex.what());
        } catch (...) {
            Log::CountFailure("a routine", "unknown exception");
        }
    }
    e.top.destroy();
    e.top = {};
}

// Runs one step of an entry; false when the entry is over.
bool Resume(uint64_t id, Routine::HandleType handle) {
    auto& s = Get();
    s.running = id;
    // A child that finishes transfers to its caller within this same call, so one step can unwind
    // several levels.
    Innermost(handle).resume();
    s.running = 0;
    return !handle.done();
}

Entry* Find(uint64_t id) {
    auto& entries = Get().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    return it == entries.end() ? nullptr : &*it;
}

RoutineId StartEntry(std::weak_ptr<void> owner, const Component* component, Routine routine) {
    auto& s = Get();
    auto handle = routine.Release();
    if (!handle) return {};
    const uint64_t id = s.nextId++;
    s.entries.push_back({id, std::move(owner), component, handle});
    const bool alive = Resume(id, handle);
    Entry* e = Find(id);
    if (!alive || e->stopped) {
        Finish(*e);
        std::erase_if(s.entries, [id](const Entry& x) { return x.id == id; });
        return {};
    }
    return RoutineId(id);
}

Routine DelayedCall(float seconds, bool realTime, std::function<void()> action) {
    if (realTime) {
        auto wait = RealSeconds(seconds);
        co_await wait;
    } else {
        auto wait = Seconds(seconds);
        co_await wait;
    }
    action();
}

// Each wait is measured from the call before it: with an interval of 0.5, a call made late at
// 11.02 is followed by one due at 11.52. An exception from `action` leaves the loop and ends the
// routine.
Routine RepeatingCall(float delay, float interval, bool realTime, std::function<void()> action) {
    float next = delay;
    while (true) {
        if (realTime) {
            auto wait = RealSeconds(next);
            co_await wait;
        } else {
            auto wait = Seconds(next);
            co_await wait;
        }
        action();
        next = interval;
    }
}

}  // namespace

// Awaiting a child ------------------------------------------------------------------------------------------------

bool Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    _handle.resume();  // the child's first step runs at once
    // Returning false lets the caller go on without suspending. No continuation was set yet, so
    // the finished child came back here and not into the caller.
    if (_handle.done()) return false;
    _handle.promise().continuation = caller;
    caller.promise().child = _handle;
    caller.promise().wait = Wait{Wait::Kind::Child};
    return true;
}

void Routine::await_resume() {
    if (!_handle) return;
    // A finished child must be unlinked, or Innermost would go on returning it.
    if (auto continuation = _handle.promise().continuation)
        std::coroutine_handle<promise_type>::from_address(continuation.address()).promise().child = {};
    if (auto failure = _handle.promise().failure) std::rethrow_exception(failure);
}

// Awaitables --------------------------------------------------------------------------------------------------------

namespace {
WaitAwaiter Make(Wait::Kind kind) {
    Wait w{kind};
    // The frame is that in which the awaitable is made, not the one in which it is awaited.
    w.frame = Time::Frame();
    return {std::move(w)};
}
}  // namespace

WaitAwaiter NextFrame() { return Make(Wait::Kind::NextFrame); }
WaitAwaiter EndOfFrame() { return Make(Wait::Kind::EndOfFrame); }

WaitAwaiter Seconds(float seconds) {
    WaitAwaiter a = Make(Wait::Kind::Seconds);
    a.wait.until = Time::Now() + seconds;
    return a;
}

WaitAwaiter RealSeconds(float seconds) {
    WaitAwaiter a = Make(Wait::Kind::RealSeconds);
    a.wait.until = Time::RealNow() + seconds;
    return a;
}

WaitAwaiter RealSeconds(float seconds, const CancelSource& cancel) {
    WaitAwaiter a = RealSeconds(seconds);
    a.wait.cancel = cancel.Token();
    // Tells a wait whose source was destroyed from one that never had a source, since both tokens
    // fail to lock.
    a.wait.cancellable = true;
    return a;
}

WaitAwaiter Until(std::function<bool()> condition) {
    WaitAwaiter a = Make(Wait::Kind::Until);
    a.wait.condition = std::move(condition);
    return a;
}

WaitAwaiter While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

// Scheduler ---------------------------------------------------------------------------------------------------------

RoutineId Routines::Start(const Component& owner, Routine routine) {
    return StartEntry(owner.Token(), &owner, std::move(routine));
}

RoutineId Routines::Start(const Tracked& owner, Routine routine) {
    return StartEntry(owner.Token(), nullptr, std::move(routine));
}

void Routines::Stop(RoutineId id) {
    auto& s = Get();
    Entry* e = Find(id.Value());
    if (!e) return;
    // A coroutine may be destroyed only while suspended, so for a running one this flag is left
    // for StartEntry or Step to act on.
    e->stopped = true;
    if (s.running == id.Value()) return;  // it is running now: it ends when it next suspends
    Finish(*e);
    std::erase_if(s.entries, [&](const Entry& x) { return x.id == id.Value(); });
}

void Routines::StopAll(const Tracked& owner) {
    // Ids are gathered first because Stop erases from the list. Owners are matched by control
    // block, through owner_before, as a weak_ptr has no equality.
    std::vector<uint64_t> ids;
    for (auto& e : Get().entries)
        if (!e.owner.owner_before(owner.Token()) && !owner.Token().owner_before(e.owner)) ids.push_back(e.id);
    for (uint64_t id : ids) Stop(RoutineId(id));
}

bool Routines::IsRunning(RoutineId id) {
    const Entry* e = Find(id.Value());
    return e && !e->stopped;
}

RoutineId Routines::After(const Tracked& owner, float seconds, std::function<void()> action, bool realTime) {
    return StartEntry(owner.Token(), dynamic_cast<const Component*>(&owner),
                      DelayedCall(seconds, realTime, std::move(action)));
}

RoutineId Routines::Every(const Tracked& owner, float delay, float interval, std::function<void()> action,
                          bool realTime) {
    return StartEntry(owner.Token(), dynamic_cast<const Component*>(&owner),
                      RepeatingCall(delay, interval, realTime, std::move(action)));
}

void Routines::Step(bool endOfFrame) {
    auto& s = Get();
    const size_t count = s.entries.size();
    // A snapshot: routines started during this pass had their first step in StartEntry and are
    // checked from the next Step on.
    std::vector<uint64_t> ids;
    ids.reserve(count);
    for (size_t i = 0; i < count; ++i) ids.push_back(s.entries[i].id);
    for (uint64_t id : ids) {
        Entry* e = Find(id);
        if (!e || e->stopped) continue;
        bool over = OwnerGone(*e);
        if (!over) {
            auto inner = Innermost(e->top);
            const Wait& wait = inner.promise().wait;
            switch (Check(wait, endOfFrame, wait.frame)) {
                case Verdict::Wait: continue;
                case Verdict::End: over = true; break;
                case Verdict::Resume: {
                    auto top = e->top;
                    over = !Resume(id, top);
                    break;
                }
            }
        }
        e = Find(id);
        if (e && (over || e->stopped)) {
            Finish(*e);
            std::erase_if(s.entries, [id](const Entry& x) { return x.id == id; });
        }
    }
}

void Routines::Prune() {
    auto& s = Get();
    // A running routine is passed over, since its frame is in use; a later Step finds its owner
    // gone. Routines of merely deactivated components are also left to Step.
    std::vector<uint64_t> gone;
    for (auto& e : s.entries)
        if (e.owner.expired() && e.id != s.running) gone.push_back(e.id);
    for (uint64_t id : gone) Stop(RoutineId(id));
}

int Routines::Count() { return int(Get().entries.size()); }

void Routines::Clear() {
    // `nextId` keeps counting, so an id from before cannot match a routine started later.
    auto& s = Get();
    for (auto& e : s.entries)
        if (e.top) e.top.destroy();
    s.entries.clear();
}
