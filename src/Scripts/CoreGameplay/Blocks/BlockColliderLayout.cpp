#include "Scripts/CoreGameplay/Blocks/BlockColliderLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Scene/Node.h"
#include "Scripts/CoreGameplay/Blocks/BlockProperty.h"

namespace {

// A tile is this wide, in world units. The boxes are made this deep (the block stretches them to 3), so that a
// dragged block meets a standing one at any height either rides at.
constexpr float kTile = 2;
constexpr float kBoxDepth = 2;
// The capsules are this round, and ride this far above the block's centre: blocks sit at height 1 once snapped,
// and their capsules must clear the tiles (whose tops stay below 1.1) to slide over the board.
constexpr float kCapsuleRadius = 1;
constexpr float kCapsuleLift = 1;

// A run of filled cells in one row (along x) or one column (along z), in world offsets from the block's centre.
struct Run {
    Vec3 centre;
    float length;
    bool alongX;
};

std::vector<Run> Runs(const BlockProperty& shape) {
    const int columns = std::max(1, shape.NumTileX()), rows = std::max(1, shape.NumTileZ());
    auto empty = [&](int column, int row) {
        const auto& gaps = shape.EmptyTileIndexes();
        return std::find(gaps.begin(), gaps.end(), row * columns + column) != gaps.end();
    };
    auto x = [&](float column) { return kTile * column - kTile * float(columns - 1) / 2; };
    auto z = [&](float row) { return kTile * float(rows - 1) / 2 - kTile * row; };
    std::vector<Run> runs;
    // A full block taller than wide slides on its columns; any other on its rows.
    if (shape.EmptyTileIndexes().empty() && rows > columns) {
        for (int column = 0; column < columns; ++column)
            runs.push_back({Vec3(x(float(column)), 0, 0), kTile * float(rows), false});
        return runs;
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns;) {
            if (empty(column, row)) {
                ++column;
                continue;
            }
            int end = column;
            while (end + 1 < columns && !empty(end + 1, row)) ++end;
            runs.push_back({Vec3(x(float(column + end) / 2), 0, z(float(row))), kTile * float(end - column + 1), true});
            column = end + 1;
        }
    return runs;
}

// World offsets and sizes into the holder's axes, which are the block's own: rotated, but unscaled.
struct Axes {
    glm::mat3 toLocal;
    Vec3 Offset(Vec3 world) const { return Math::RoundHalfEven(toLocal * world); }
    Vec3 Size(Vec3 world) const { return Math::RoundHalfEven(glm::abs(toLocal * world)); }
    int AxisOf(Vec3 world) const {
        const Vec3 local = glm::abs(toLocal * world);
        return local.x >= local.y && local.x >= local.z ? 0 : (local.y >= local.z ? 1 : 2);
    }
};

}  // namespace

void AddBlockColliders(Node& block, const BlockProperty& shape) {
    const Vec3 blockSize = Configs::GameConfigs ? Configs::GameConfigs->blockSize : GameConfig{}.blockSize;
    Node& holder = block.AddChild("Colliders");
    holder.SetLocalScale(Vec3(1) / blockSize);
    // The world rotation, not the local one: an inner block lies flat through its outer block.
    const Axes axes{glm::mat3_cast(glm::inverse(block.Rotation()))};
    for (const Run& run : Runs(shape)) {
        const Vec3 along = run.alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        auto& box = holder.Add<BoxCollider>();
        box.center = axes.Offset(run.centre);
        box.size = axes.Size(along * run.length + (Vec3(kTile, kBoxDepth, kTile) - along * kTile));
        auto& capsule = holder.Add<CapsuleCollider>();
        capsule.center = axes.Offset(run.centre + Vec3(0, kCapsuleLift, 0));
        capsule.direction = axes.AxisOf(along);
        capsule.radius = kCapsuleRadius;
        capsule.height = run.length;
        capsule.isTrigger = true;
    }
}
