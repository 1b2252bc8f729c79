#pragma once

// Marker components of the board's look: they tell the gameplay which child is which, and a few put their node in
// place before the first frame.

#include "Platform/Scene/Component.h"

/// A block's star decoration; the block shows or hides it.
class BlockStars : public Component {};

/// A gate's star decoration; the gate looks it up among its children.
class GateStars : public Component {};

/// A block's model node.
class BlockModelContainer : public Component {};

/// A block's soft shadow: drawn after its siblings; the block hides it as it leaves.
class FakeShadow : public Component {
protected:
    void OnStart() override { node().SetAsLastSibling(); }
};

/// A wall of shadow along the board's edge, at its fixed height.
class ShadowWall : public Component {
public:
    static constexpr float kHeight = 1.1f;

protected:
    void OnValidate() override { node().SetName("ShadowWall"); }
    void OnStart() override;
};
