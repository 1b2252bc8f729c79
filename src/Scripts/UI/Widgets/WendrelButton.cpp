/*
 * Looks at the button on each update and starts a punch on the change from not pressed to pressed,
 * so a press held for many updates punches once; the sound follows the click event instead.
 */
#include "Scripts/UI/Widgets/WendrelButton.h"

#include "Kit/Sounds/SoundsController.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"

void WendrelButton::OnStart() {
    _button = Get<Button>();
    if (_button) _click = _button->onClick.AddListener(*this, [this] { PlaySoundOnClick(); });
}

void WendrelButton::OnUpdate() {
    // The button itself takes the pointer's events, so a touch landing on it is seen as its press beginning.
    const bool pressed = _button && _button->IsPressed();
    if (pressed && !_wasPressed) Punch();
    _wasPressed = pressed;
}

void WendrelButton::Punch() {
    if (_sequence.IsAlive()) _sequence.Kill();
    _sequence = Tween::NewSequence(*this);
    // With the default 1.025 the scale goes to 1.025, about 0.976, then 1, in 0.3 seconds. The
    // last step is a plain 1, not the scale the object had before.
    _sequence.Append(Tween::Scale(node(), scaleMultiplier, animationDuration))
        .Append(Tween::Scale(node(), 1 / scaleMultiplier, animationDuration))
        .Append(Tween::Scale(node(), 1.f, animationDuration));
}

void WendrelButton::PlaySoundOnClick() {
    if (isPlaySound) SoundsController::PlaySound(SoundType::ButtonClick);
}

void WendrelButton::OnDestroy() {
    if (_sequence.IsAlive()) _sequence.Kill();
    if (_button) _button->onClick.RemoveListener(_click);
}
