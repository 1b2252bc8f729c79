#include "Scripts/CoreGameplay/SpecialElements/Key.h"

#include "Platform/Scene/Node.h"

// The key's model is made to sit right on its carrier when its own object is turned half round; the locks' flights
// start from there.
void Key::OnCreate() { node().SetEuler({0, 180, 0}); }
