#pragma once

#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Image;
class Node;
class Text;

namespace Theme {

/// A rounded bar in a dark groove that fills from the left in green, with a counter over it ("12 / 18").
class ProgressBar : public Component {
public:
    /// How full it is, from 0 to 1.
    void SetValue(float fraction);
    float Value() const { return _value; }
    void SetLabel(std::string text);

    Handle<Image> fill;
    Handle<Text> label;

private:
    float _value = 0;
};

/// A progress bar under `parent`, `width` canvas units long.
ProgressBar& MakeProgressBar(Node& parent, float width, std::string refName = {});

}  // namespace Theme
