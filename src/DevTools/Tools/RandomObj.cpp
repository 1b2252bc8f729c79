/*
 * Hides a whole set of nodes and then shows one picked at random.
 */
#include "DevTools/Tools/RandomObj.h"

#include "Platform/Core/Random.h"
#include "Platform/Scene/Node.h"

namespace Kestrun::Tools {

void ActivateOneAtRandom(const std::vector<Handle<Node>>& objects) {
    if (objects.empty()) return;
    // Hiding comes first, so a node listed twice still ends up shown when chosen.
    for (const auto& object : objects)
        if (object) object->SetActive(false);
    if (const auto& chosen = objects[size_t(Random::Range(0, int(objects.size())))]) chosen->SetActive(true);
}

void RandomObj::OnStart() { ActivateOneAtRandom(objs); }

}  // namespace Kestrun::Tools
