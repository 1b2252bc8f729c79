#pragma once

// Marker components of the board's look: they tell the gameplay which child is which, and a few put their node in
// place before the first frame. The other markers of the board's look arrive with the colour visuals.

#include "Platform/Scene/Component.h"

/// A block's star decoration; the block shows or hides it.
class BlockStars : public Component {};

/// A block's soft shadow: drawn after its siblings; the block hides it as it leaves.
class FakeShadow : public Component {
protected:
    void OnStart() override { node().SetAsLastSibling(); }
};
