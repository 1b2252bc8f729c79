#pragma once

#include "Platform/Scene/Component.h"

/// The magnet booster's model, which flies in and pulls the blocks of the tapped colour. Its flight arrives with the
/// hammer and magnet effects.
class BoosterVacumn : public Component {};
