#pragma once

#include <vector>

/// One point of an AnimationCurve: a value at a time, and the slopes with which the curve arrives and leaves.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve drawn in an editor: keyframes joined by cubic Hermite segments. Tweens use one as a custom ease.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keyframes in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (0, 0) to (1, 1), the curve an editor starts from.
    static AnimationCurve Linear();
    /// A curve from (0, 0) to (1, 1) that starts and ends flat.
    static AnimationCurve EaseInOut();

    /// The value at `time`; before the first key and after the last it holds their values; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};
