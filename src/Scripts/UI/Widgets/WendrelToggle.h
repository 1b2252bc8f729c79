#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

class Button;
class Image;
class UIRect;

/// An on/off switch: a knob that slides across a track which lights up when on. Its owner sets it from the
/// settings and hears the player's changes through one handler.
class WendrelToggle : public Component {
public:
    /// How far the knob sits from the track's centre, right when on and left when off.
    static constexpr float kKnobOffset = 52;

    Handle<Image> activeBackground;
    Handle<Image> inactiveBackground;
    /// The knob.
    Handle<UIRect> icon;
    Handle<Button> switchButton;
    float transitionDuration = 0.15f;

    /// Sets the one handler told of each change the player makes, with the new state; replaces the one before.
    void RegisterOnSwitchedEvent(std::function<void(bool)> onSwitched) { _onSwitched = std::move(onSwitched); }
    /// Shows a state at once, telling no handler.
    void SetState(bool isOn);
    /// Flips the state and slides there; tells the handler when the knob has arrived.
    void Switch();
    bool IsOn() const { return _isOn; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetKnobX(float x);

    bool _isOn = false;
    std::function<void(bool)> _onSwitched;
    std::vector<TweenHandle> _tweens;
    ListenerId _click = 0;
};
