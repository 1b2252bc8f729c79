#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Button;
class TriggerAnimator;

/// Plays a button's pressed and released states on its animator as a finger goes down on it and lifts.
class ButtonPressed : public Component {
public:
    /// The animator's triggers "Pressed", "Default" and "Inactive".
    static int PressedTrigger();
    static int DefaultTrigger();
    static int InactiveTrigger();

    /// The animator on the button; the one on the same node when left empty.
    Handle<TriggerAnimator> _buttonAnimator;
    /// The button whose press is followed; the one on the same node when left empty.
    Handle<Button> _button;

    /// Shows the button as out of use.
    void PlayInactiveAnimation();
    void OnPointerDown();
    void OnPointerUp();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetTrigger(int id);

    bool _wasPressed = false;
};
