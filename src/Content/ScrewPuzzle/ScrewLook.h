#pragma once

// The screw puzzle's meshes and materials, made in code: the screws, the boxes and their lids, the ports and their
// tray, and the parts of a model from the shapes a level names.

#include <memory>
#include <vector>

#include "Content/ScrewPuzzle/ScrewLevelFile.h"
#include "Platform/Core/Math.h"
#include "Scripts/Data/GameEnum.h"

class Material;
class Mesh;
struct CollisionMesh;

namespace ScrewLook {

// A screw, pivoting at the tip of its thread and pointing along +z: the thread, then the head, whose underside sits
// on the part it holds.
inline constexpr float kScrewLength = 1.2f;
inline constexpr float kHeadUnderside = 0.92f;
inline constexpr float kHeadRadius = 0.35f;
/// The finger's target round the head.
inline constexpr float kTapRadius = 0.55f;

// A box, in its own units before the camera fit: the body, the three sockets across its front and the lid that
// closes over them.
inline constexpr Vec3 kBoxSize{3.2f, 2.0f, 1.0f};
inline constexpr float kSocketY = -0.15f;
inline constexpr float kSocketSpacing = 1.0f;
/// The slots' scale in the box: a screw in a box and one in a port are the same size on screen.
inline constexpr float kSlotScale = 3.2f;
/// A port, and the scale it stands at.
inline constexpr float kPortScale = 1.15f;
/// The scale of a screw in a slot, against the slot's.
inline constexpr float kScaleInSlot = 0.37f;
/// A screw settles leaning back out of its slot, its head this far above the slot in world units: the slot stands
/// that much below the socket or hole, so that the head shows over it.
inline constexpr float kHeadAboveSlot = 0.145f;

/// The screw: submesh 0 the head (its colour), submesh 1 the thread and the slot (steel).
std::shared_ptr<Mesh> ScrewMesh();
/// The head's material of a screw colour; every other colour takes the red.
std::shared_ptr<Material> ScrewHead(GameEnum::GameFaction faction);
/// One head material per colour, indexed by the colour's value.
std::vector<std::shared_ptr<Material>> ScrewHeads();
std::shared_ptr<Material> Steel();

/// The box's body (submesh 0 its colour, submesh 1 the dark sockets) and its lid.
std::shared_ptr<Mesh> BoxMesh();
std::shared_ptr<Mesh> LidMesh();
std::shared_ptr<Material> BoxBody(GameEnum::GameFaction faction);
std::shared_ptr<Material> BoxLid(GameEnum::GameFaction faction);
std::shared_ptr<Material> Socket();

/// A port: a plate with a dark hole (submesh 0 the plate, submesh 1 the hole); and the tray the ports stand on.
std::shared_ptr<Mesh> PortMesh();
std::shared_ptr<Mesh> PortTrayMesh();
std::shared_ptr<Material> PortPlate();

/// A part of a model, in its colour, with a dark hole under each of its screws; and the shape its collider takes
/// (a hull for solid shapes, the triangles themselves for hollow ones).
std::shared_ptr<Mesh> PartMesh(const LevelPart& part);
std::shared_ptr<CollisionMesh> PartCollision(const LevelPart& part);
/// The parts' one material: the colour comes from the mesh.
std::shared_ptr<Material> Part();

}  // namespace ScrewLook
