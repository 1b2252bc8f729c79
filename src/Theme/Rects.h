#pragma once

#include <string>

#include "Platform/Core/Math.h"

class Node;
class UIRect;

/// Plain rectangles that layouts place their parts in.
namespace Theme {

/// A rectangle of `size` under `parent`, anchored at `anchor` (both ends) with its centre at `centre` from it.
UIRect& Place(Node& parent, std::string name, Vec2 anchor, Vec2 centre, Vec2 size);
/// A rectangle of `size` under `parent` that a layout group lines up at that size.
UIRect& Fixed(Node& parent, std::string name, Vec2 size);

}  // namespace Theme
