#include "Platform/Tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenCore.h"

using tween_detail::Core;

namespace {

/// A timeline of tweens and callbacks. Its cycle runs from 0 to the end of the last item; its ease bends that time,
/// and every tween in it is moved to the point of its own timeline that the sequence has reached.
class SequenceCore : public Core {
public:
    explicit SequenceCore(const Tracked& owner) : Core(owner, 0) { ease.ease = Ease::Linear; }

    struct Item {
        double at;
        std::shared_ptr<Core> tween;  // or
        std::function<void()> callback;
    };

    void Add(double at, std::shared_ptr<Core> tween, std::function<void()> callback) {
        at = std::max(0.0, at);
        const bool isTween = tween != nullptr;
        const double end = at + (isTween ? tween->FullDuration() : 0);
        auto place =
            std::upper_bound(_items.begin(), _items.end(), at, [](double t, const Item& item) { return t < item.at; });
        _items.insert(place, {at, std::move(tween), std::move(callback)});
        duration = std::max(duration, end);
        if (isTween) _lastAt = at;
    }

    void Shift(double seconds) {
        for (auto& item : _items) item.at += seconds;
        duration += seconds;
        _lastAt += seconds;
    }

    double LastAt() const { return _lastAt; }

    void ApplyLoop(double inLoop, int loop) override {
        double t = duration > 0 ? inLoop / duration : 1.0;
        if (Back(loop)) t = 1 - t;
        // A linear sequence keeps double precision, so items meet exactly at the times they were placed.
        const double eased = ease.IsLinear() ? t : std::clamp(double(ease.Evaluate(float(t))), 0.0, 1.0);
        const double inner = eased * duration;
        if (loop != _loop) {
            // Finish the cycle it was in, then stand at the edge of the new one where play enters it.
            if (_loop >= 0) {
                const bool onward = loop > _loop;
                const double leave = onward ? EndOf(_loop) : BeginOf(_loop);
                const double enter = onward ? BeginOf(loop) : EndOf(loop);
                if (!Move(leave) || !Move(enter)) return;
            } else {
                _inner = BeginOf(loop);
            }
            _loop = loop;
            _fresh = true;
        }
        Move(inner);
    }

    void OnKilled() override {
        // What is inside goes with the sequence, silently: the sequence's own OnKill speaks for it.
        for (auto& item : _items)
            if (item.tween) item.tween->killed = true;
    }

private:
    bool Back(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    double BeginOf(int loop) const { return Back(loop) ? duration : 0; }
    double EndOf(int loop) const { return Back(loop) ? 0 : duration; }

    // Moves every item to `to` on the sequence's inner timeline: forward in order, backward in reverse order, so
    // that tweens of one value hand it over in turn. Callbacks fire on the way forward. False once it is killed.
    bool Move(double to) {
        const double from = _inner;
        const bool forward = to >= from;
        const bool withFrom = forward && _fresh;  // items at a cycle's very start belong to it
        if (forward) _fresh = false;
        _inner = to;
        const size_t count = _items.size();
        // A callback may add items; those wait for the next move.
        for (size_t k = 0; k < count && k < _items.size(); ++k)
            if (!Visit(forward ? k : count - 1 - k, from, to, forward, withFrom)) return false;
        return !killed;
    }

    bool Visit(size_t index, double from, double to, bool forward, bool withFrom) {
        const Item& item = _items[index];
        if (item.callback) {
            const bool passed = item.at > from || (withFrom && item.at == from);
            if (forward && passed && item.at <= to) return Fire(item.callback, "a sequence's callback");
            return !killed;
        }
        auto tween = item.tween;  // the item may move while the tween's callbacks run
        if (tween->killed) return true;
        if (!tween->TargetAlive()) {
            tween->killed = true;
            return true;
        }
        const double local = to - item.at;
        const double at = local < 0 ? -1 : std::min(local, tween->FullDuration());
        if (at != tween->fullTime) tween->GotoFull(at);
        return !killed;
    }

    std::vector<Item> _items;  // by time, in the order added among equal times
    double _lastAt = 0;        // where the last item went, for Join
    int _loop = -1;            // the cycle last played, -1 before the first
    double _inner = 0;         // the point of the inner timeline reached
    bool _fresh = true;        // nothing has been played of this cycle yet
};

SequenceCore* Get(const std::weak_ptr<Core>& weak) {
    auto core = weak.lock();
    return core && core->IsAlive() ? static_cast<SequenceCore*>(core.get()) : nullptr;
}

// Whether `tween` may go into `sequence`: alive, alone, and not the sequence or one that holds it.
std::shared_ptr<Core> Adoptable(SequenceCore& sequence, const TweenRef& tween, const std::weak_ptr<Core>& weak) {
    auto core = weak.lock();
    if (!core || !tween.IsAlive()) return nullptr;
    if (core->nested) {
        Log::Warning("A tween can be in one sequence only");
        return nullptr;
    }
    for (Core* s = &sequence; s; s = s->parent.lock().get())
        if (s == core.get()) {
            Log::Warning("A sequence cannot hold itself");
            return nullptr;
        }
    if (core->loops < 0) {
        Log::Warning("A tween inside a sequence cannot loop forever; it plays once");
        core->loops = 1;
    }
    core->nested = true;
    core->parent = std::static_pointer_cast<Core>(sequence.shared_from_this());
    core->fullTime = -1;
    return core;
}

}  // namespace

Sequence& Sequence::Append(const TweenRef& tween) {
    if (auto* s = Get(_core))
        if (auto core = Adoptable(*s, tween, tween._core)) s->Add(s->duration, core, nullptr);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    if (auto* s = Get(_core))
        if (auto core = Adoptable(*s, tween, tween._core)) s->Add(s->LastAt(), core, nullptr);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenRef& tween) {
    if (auto* s = Get(_core))
        if (auto core = Adoptable(*s, tween, tween._core)) s->Add(seconds, core, nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Get(_core)) s->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Get(_core)) s->Shift(std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Get(_core)) s->Add(s->duration, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* s = Get(_core)) s->Add(seconds, nullptr, std::move(callback));
    return *this;
}

Sequence Tween::NewSequence(const Tracked& target) {
    return Sequence(tween_detail::Register(std::make_shared<SequenceCore>(target))._core);
}
