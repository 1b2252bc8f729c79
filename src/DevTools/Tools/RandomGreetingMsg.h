#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Text;

namespace Kestrun::Tools {

/// Shows one greeting of a set, chosen at random, each time it is enabled.
class RandomGreetingMsg : public Component {
public:
    Handle<Text> txtMsg;
    std::vector<std::string> greetingMsg;

protected:
    void OnEnable() override;
};

}  // namespace Kestrun::Tools
