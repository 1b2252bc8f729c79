/*
 * Looks up a node's tag as a view into the component's string, so the view must not outlive that
 * component or a change of its tag.
 */
#include "DevTools/Tools/ObjectTag.h"

#include "Platform/Scene/Node.h"

namespace Kestrun::Tools {

std::string_view TagOf(const Node& node) {
    const auto* tag = node.Get<ObjectTag>();
    return tag ? std::string_view(tag->tag) : ObjectTag::kUntagged;
}

}  // namespace Kestrun::Tools
