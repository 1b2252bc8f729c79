#pragma once

// The models of the board's special elements, made in code. Each is in its own frame with y up, in cells (a tile is
// one wide), standing on y = 0 and centred on x = z = 0 unless said otherwise.

#include <memory>

class Mesh;

/// A padlock's rounded body with a keyhole; its shackle is a model of its own.
std::shared_ptr<Mesh> PadlockMesh();
/// The arched shackle over the padlock's body, made from its left leg, which stands kPadlockShackleRadius left of
/// the body's middle.
std::shared_ptr<Mesh> PadlockShackleMesh();
inline constexpr float kPadlockShackleRadius = 0.14f;
/// A chain across a block: a row of flat links along x, `length` long.
std::shared_ptr<Mesh> ChainMesh(float length);
/// A small key lying flat: a ring and a toothed shaft along x.
std::shared_ptr<Mesh> KeyMesh();
/// A five-pointed star lying flat, `size` across.
std::shared_ptr<Mesh> StarMesh(float size);
/// A plank lying along x, `length` long.
std::shared_ptr<Mesh> PlankMesh(float length);
/// A round bomb with a short fuse.
std::shared_ptr<Mesh> BombMesh();
/// A flat arrow along x with a head at both ends, `length` long, for a block that moves along one axis.
std::shared_ptr<Mesh> AxisArrowMesh(float length);
/// A band lying across a block along x, `length` long; its blend shape 0 parts it in the middle and drops the ends.
std::shared_ptr<Mesh> RopeMesh(float length);
/// One half of open scissors, a handle (submesh 0, in the colour they cut) and a blade (submesh 1), lying with its
/// thickness along z and turned open about the pivot at the origin; the first half holds the pivot's pin.
std::shared_ptr<Mesh> ScissorsHalfMesh(bool first);
/// The round tag that shows a tied block's ropes still to cut.
std::shared_ptr<Mesh> RopeTagMesh();
/// An obstacle standing on its tile; its blend shape 0 lowers it flat (100: flat).
std::shared_ptr<Mesh> ObstacleMesh();
/// A metal shutter in a gate, `length` long: sunk into the frame, and raised across the gate by its blend shape 0
/// (100: fully up, closed).
std::shared_ptr<Mesh> ShutterMesh(float length);
/// A flat tile-sized plate with a rounded edge, `height` thick, for obstacles and one-colour tiles.
std::shared_ptr<Mesh> TilePlateMesh(float height);
/// A barrier post along x, `length` long, standing in the frame.
std::shared_ptr<Mesh> BarrierMesh(float length);
