#pragma once

#include <string>
#include <string_view>

#include "Platform/Scene/Component.h"

class Node;

namespace Kestrun::Tools {

/// A label that the tools compare to tell objects apart ("Player"); an object without one is "Untagged".
class ObjectTag : public Component {
public:
    static constexpr std::string_view kUntagged = "Untagged";
    std::string tag{kUntagged};
};

/// The tag of an object.
std::string_view TagOf(const Node& node);

}  // namespace Kestrun::Tools
