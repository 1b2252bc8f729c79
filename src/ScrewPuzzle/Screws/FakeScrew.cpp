#include "ScrewPuzzle/Screws/FakeScrew.h"

#include "Platform/Scene/Node.h"

// Dividing by the parent's scale keeps the world size: a screw of scale 2 under a parent of scale
// 4 gives 0.5.
void FakeScrew::CloneFromScrew(const BaseScrew& screw) {
    node().SetPosition(screw.node().Position());
    node().SetRotation(screw.node().Rotation());
    const Vec3 world = screw.node().LossyScale();
    const Node* parent = node().Parent();
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
    node().SetLocalScale(world / parentScale);
    SetFaction(screw.Faction());
}
