#pragma once

#include <memory>

class Mesh;

// The parts of a gate, in the gate's own frame: the bar lies along x, y is up and a block leaves along -z.

/// The bar, `span` tiles long less a gap at each end, lying in the frame; each face's picture spans that face. A
/// second submesh holds a plate near each end of its top for the colour's mark (drawn with a second material), its
/// picture turned by `yaw` so that it stands upright on the screen once the gate is turned by the same yaw.
std::shared_ptr<Mesh> GateBarMesh(int span, float yaw);
/// The white arrow on the bar, pointing the way a block leaves.
std::shared_ptr<Mesh> GateArrowMesh();
