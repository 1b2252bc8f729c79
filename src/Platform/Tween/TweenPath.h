#pragma once

#include <vector>

#include "Platform/Core/Math.h"

/// How a path joins its points: straight lines, or a Catmull-Rom curve that passes through every point.
enum class PathType { Linear, CatmullRom };

/// A path through points in 3D, walked at constant speed: At(0.5) is half of the path's length from its start.
///
/// A curve's length is measured on `resolution` straight pieces per segment; more pieces give a steadier speed.
class TweenPath {
public:
    static constexpr int kDefaultResolution = 10;

    TweenPath() = default;
    TweenPath(std::vector<Vec3> points, PathType type, int resolution = kDefaultResolution);

    /// The point `fraction` (0 to 1) of the way along the path, by length.
    Vec3 At(float fraction) const;
    float Length() const { return _samples.empty() ? 0.f : _samples.back().distance; }
    const std::vector<Vec3>& Points() const { return _points; }

private:
    struct Sample {
        float distance;  // from the start of the path
        int segment;
        float u;  // the curve parameter within the segment
    };

    Vec3 OnSegment(int segment, float u) const;

    std::vector<Vec3> _points;
    PathType _type = PathType::Linear;
    std::vector<Sample> _samples;
};
