#pragma once

#include <string>

#include "Platform/Core/Math.h"

class InputField;
class Node;

namespace Theme {

/// A dark well of `size` under `parent` (kept at that size by a layout group) where a whole number of up to `digits`
/// digits is typed, in counter figures. Its placeholder shows faintly while it is empty; the caller words it.
InputField& MakeNumberField(Node& parent, std::string name, Vec2 size, int digits);

}  // namespace Theme
