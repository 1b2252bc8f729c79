#pragma once

#include "ScrewPuzzle/Screws/BasicScrew.h"

/// A look-alike of a screw, taken from a pool to play a screw's failed wiggle while the screw itself hides.
class FakeScrew : public BasicScrew {
public:
    /// Stands where the screw stands, at its size in the world, in its colour.
    void CloneFromScrew(const BaseScrew& screw);
};
