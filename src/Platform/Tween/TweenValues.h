#pragma once

// The inside of value tweens: a value read and written through two functions, moved from a start to an end.

#include <type_traits>

#include "Platform/Core/Math.h"
#include "Platform/Tween/TweenCore.h"

namespace tween_detail {

// Mixing as a * (1 - t) + b * t lands exactly on a at 0 and on b at 1.
inline float Mix(float a, float b, float t) { return a * (1 - t) + b * t; }
template <int N>
glm::vec<N, float> Mix(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
    return a * (1 - t) + b * t;
}
inline Quat Mix(Quat a, Quat b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return glm::slerp(a, b, t);
}

// The change from `a` to `b`, and `a` moved on by a change; a rotation's change is applied in its own frame.
template <class T>
T Change(T a, T b) {
    return b - a;
}
inline Quat Change(Quat a, Quat b) { return glm::inverse(a) * b; }
template <class T>
T Add(T a, T change) {
    return a + change;
}
inline Quat Add(Quat a, Quat change) { return a * change; }

// The angles that `to` names, taken the short way round from `from`, each axis on its own.
inline Vec3 ShortestAngles(Vec3 from, Vec3 to) {
    Vec3 delta = to - from;
    for (int i = 0; i < 3; ++i) delta[i] = std::remainder(delta[i], 360.f);
    return from + delta;
}

template <class T>
class ValueCore : public Core {
public:
    ValueCore(const Tracked& owner, double seconds, std::function<T()> getter, std::function<void(T)> setter, T to)
        : Core(owner, seconds), get(std::move(getter)), set(std::move(setter)), end(to) {}

    std::function<T()> get;  // empty for a virtual tween, whose start is given
    std::function<void(T)> set;
    T start{}, end{};
    bool captured = false;  // the start is known
    bool relative = false;
    bool fromPlaced = false;  // From() has put the start value in place
    bool angles = false;      // Euler angles, which turn the short way round

    void Capture() override {
        if (captured) return;
        captured = true;
        start = get();
        if (relative) end = Add(start, end);
        if constexpr (std::is_same_v<T, Vec3>)
            if (angles && !relative) end = ShortestAngles(start, end);
    }

    void Apply(float eased, int loop) override {
        T value = Mix(start, end, eased);
        if constexpr (!std::is_same_v<T, Quat>) {
            // Incremental cycles carry on from where the last one ended.
            if (loop > 0) value = Add(value, Change(start, end) * float(loop));
        }
        set(value);
    }

    bool From() override {
        if (get) {
            const T current = get();
            start = relative ? Add(current, end) : end;
            end = current;
            if constexpr (std::is_same_v<T, Vec3>)
                if (angles && !relative) start = ShortestAngles(end, start);
        } else {
            std::swap(start, end);
        }
        captured = fromPlaced = true;
        set(start);
        return true;
    }

    bool SetRelative(bool on) override {
        if (!get) return false;
        // After From() the start was placed as given; as a change it lies beyond the end instead.
        if (fromPlaced && on && !relative) {
            start = Add(end, start);
            set(start);
        }
        relative = on;
        return true;
    }
};

}  // namespace tween_detail
