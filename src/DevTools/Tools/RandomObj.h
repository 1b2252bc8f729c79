#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Node;

namespace Kestrun::Tools {

/// Shows one object of a set, chosen at random before the first frame, and hides the others.
class RandomObj : public Component {
public:
    std::vector<Handle<Node>> objs;

protected:
    void OnStart() override;
};

/// Shows exactly one of `objects`, each equally likely; nothing when there are none.
void ActivateOneAtRandom(const std::vector<Handle<Node>>& objects);

}  // namespace Kestrun::Tools
