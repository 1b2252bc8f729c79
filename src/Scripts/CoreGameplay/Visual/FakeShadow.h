#pragma once

#include "Platform/Scene/Component.h"

/// Marks the soft shadow under a block; the block hides it when it leaves.
class FakeShadow : public Component {
protected:
    // Last among its siblings, so that it draws after what it lies under.
    void OnStart() override { node().SetAsLastSibling(); }
};
