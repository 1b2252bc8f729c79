#pragma once

#include <type_traits>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Node.h"

/// Shows or hides an optional part of a layout (a node, or a component's node); nothing when the part is missing,
/// since a view is laid out with only the parts it needs.
template <class T>
void SetShown(const Handle<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Node>)
        part->SetActive(shown);
    else
        part->node().SetActive(shown);
}

inline void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
