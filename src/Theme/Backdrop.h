#pragma once

class Node;

namespace Theme {

/// The indigo screen behind everything, lighter at the top, with a faint pattern of rounded tiles; it fills the
/// whole window, past the portrait column. Builds a canvas of its own under `parent` (none: at the scene's root).
Node& Backdrop(Node* parent = nullptr);

}  // namespace Theme
