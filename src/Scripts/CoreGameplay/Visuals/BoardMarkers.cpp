/*
 * Names the wall's node and sets its height, keeping x and z.
 */
#include "Scripts/CoreGameplay/Visuals/BoardMarkers.h"

void ShadowWall::OnStart() {
    node().SetName("ShadowWall");
    Vec3 position = node().Position();
    position.y = kHeight;
    node().SetPosition(position);
}
