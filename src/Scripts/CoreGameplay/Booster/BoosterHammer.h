#pragma once

#include "Platform/Scene/Component.h"

/// The hammer booster's model, which swings in over the tapped block and strikes it. Its swing arrives with the
/// hammer and magnet effects.
class BoosterHammer : public Component {};
