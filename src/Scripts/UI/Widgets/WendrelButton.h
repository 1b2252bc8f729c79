#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/UIEvent.h"

class Button;

/// Gives the button on its object a click sound and a springy punch as a finger lands on it: a swell, a dip below
/// its size and back.
class WendrelButton : public Component {
public:
    float scaleMultiplier = 1.025f;
    /// Seconds for each of the punch's three steps.
    float animationDuration = 0.1f;
    bool isPlaySound = true;

    /// Starts the punch over from where the button stands.
    void Punch();
    /// Plays the click sound when the button has one.
    void PlaySoundOnClick();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Handle<Button> _button;
    Sequence _sequence;
    ListenerId _click = 0;
    bool _wasPressed = false;
};
