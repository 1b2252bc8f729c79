#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Text;

/// Cycles the text on its node through the colours of the rainbow, in game time.
class RGBColor : public Component {
public:
    /// The colour at game time `seconds`: each channel a sine a third of a turn behind the one before.
    static Vec4 ColorAt(double seconds, float speed);

    float _colorSpeed = 1;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Text> _tmpText;
};
