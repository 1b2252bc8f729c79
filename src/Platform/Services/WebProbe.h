#pragma once

// A plain web request whose only answer is whether it got through. Here a stand-in answers after the "network"
// section's delay, with the stand-ins' online state; no socket is opened.

#include <functional>
#include <string_view>

#include "Platform/Core/Handle.h"

namespace WebProbe {

/// Requests `address`; `answer` gets true when the request ended without an error.
void Get(const Tracked& owner, std::string_view address, std::function<void(bool reached)> answer);

}  // namespace WebProbe
