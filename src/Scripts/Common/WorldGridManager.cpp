#include "Scripts/Common/WorldGridManager.h"

#include "Platform/Scene/Node.h"

namespace {
/// Lays a line along z across x instead.
constexpr Vec3 kAcross{90, 90, 0};
constexpr int kX = 0, kZ = 2;
}  // namespace

void WorldGridManager::OnCreate() {
    if (!gridLinePrefab) return;
    // The lines through the origin are drawn twice on each axis, once with each fan.
    for (int i = 0; i < maxRow; ++i) Line(kX, tileSize * float(i), false);
    for (int i = 0; i < maxRow; ++i) Line(kX, -tileSize * float(i), false);
    for (int i = 0; i < maxRow; ++i) Line(kZ, tileSize * float(i), true);
    for (int i = 0; i < maxRow; ++i) Line(kZ, -tileSize * float(i), true);
}

void WorldGridManager::Line(int axis, float at, bool turned) const {
    Node& line = SceneManager::Instantiate(gridLinePrefab, nullptr, "Grid Line");
    Vec3 position = line.Position();
    position[axis] = at;
    line.SetPosition(position);
    if (turned) line.SetEuler(kAcross);
}
