/*
 * Polls the button each frame, turns changes in its pressed state into down and up calls, and
 * passes each on as an animator trigger.
 */
#include "Scripts/UI/GameMenu/ButtonPressed.h"

#include "Platform/UI/Button.h"
#include "Scripts/UI/GameMenu/TriggerAnimator.h"

int ButtonPressed::PressedTrigger() {
    // Hashed on the first call only; later calls return the stored id.
    static const int id = TriggerAnimator::StringToHash("Pressed");
    return id;
}

int ButtonPressed::DefaultTrigger() {
    static const int id = TriggerAnimator::StringToHash("Default");
    return id;
}

int ButtonPressed::InactiveTrigger() {
    static const int id = TriggerAnimator::StringToHash("Inactive");
    return id;
}

void ButtonPressed::OnCreate() {
    if (!_buttonAnimator) _buttonAnimator = Get<TriggerAnimator>();
    if (!_button) _button = Get<Button>();
}

void ButtonPressed::OnUpdate() {
    // The button takes the pointer's events itself, so its press is followed as it begins and ends.
    const bool pressed = _button && _button->IsPressed();
    // Compared with the last frame, so a press held for many frames sets the trigger once.
    if (pressed && !_wasPressed) OnPointerDown();
    if (!pressed && _wasPressed) OnPointerUp();
    _wasPressed = pressed;
}

void ButtonPressed::OnPointerDown() { SetTrigger(PressedTrigger()); }

void ButtonPressed::OnPointerUp() { SetTrigger(DefaultTrigger()); }

void ButtonPressed::PlayInactiveAnimation() { SetTrigger(InactiveTrigger()); }

void ButtonPressed::SetTrigger(int id) {
    // A trigger asked for while the component is inactive is dropped, not kept for later.
    if (_buttonAnimator && IsActiveAndEnabled()) _buttonAnimator->SetTrigger(id);
}
