#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class UIViewController;

/// Holds the scene's view controller for features that would take it from here. It passes nothing on yet: the views
/// reach the controller through the event hub.
class ReferenceInjector : public Component {
public:
    Handle<UIViewController> _uIViewController;

    /// Hands the references out; there is nothing to hand yet.
    void LoadReferences() {}
    /// Refreshes the references handed out; there are none yet.
    void UpdateReferences() {}

protected:
    void OnCreate() override { LoadReferences(); }
};
