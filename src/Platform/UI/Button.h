#pragma once

#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

/// A pressable button: a tap that starts and ends on it, with no drag between, calls `onClick`.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    /// Clicks it as a tap would (nothing happens when it is not interactable).
    void Click();
    void OnPointerClick(PointerEventData& data) override;
};

class ToggleGroup;

/// An on/off switch: each tap flips it; `graphic` (a tick, a lit background) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Node> graphic;
    /// Toggles of one group are exclusive: turning one on turns the others off.
    Handle<ToggleGroup> group;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Sets the state; `notify` false changes it without calling the listeners.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    bool _isOn = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Lets a tap turn the one that is on off again.
    bool allowSwitchOff = false;
};
