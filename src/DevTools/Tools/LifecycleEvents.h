#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

namespace Kestrun::Tools {

/// Deactivates its own object a while after it is enabled.
class DisableAfterTime : public Component {
public:
    float wait = 0;  // seconds of game time

protected:
    void OnEnable() override;
};

/// Runs its wired actions each time it is enabled.
class OnEnableEvent : public Component {
public:
    UIEvent<> eventEnable;

protected:
    void OnEnable() override { eventEnable.Invoke(); }
};

/// Runs its wired actions each time it is disabled.
class OnDisableEvent : public Component {
public:
    UIEvent<> eventDisable;

protected:
    void OnDisable() override { eventDisable.Invoke(); }
};

/// Keeps the screen awake for the whole run, from the moment it is created.
class NeverSleep : public Component {
protected:
    void OnCreate() override;
};

}  // namespace Kestrun::Tools
