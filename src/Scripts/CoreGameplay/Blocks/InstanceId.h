#pragma once

#include "Platform/Core/Handle.h"

/// A number that names one object for as long as it lives and is never given to another, as paired blocks tell each
/// other apart by.
int InstanceId(const Tracked& object);
