#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

/// Keeps one copy of a root object that several scenes carry: the first one created stays, and each later one
/// removes its own object. Surviving scene loads is left to the object's other components.
class SingletonManager : public Component {
public:
    /// The copy that stays.
    static inline Handle<SingletonManager> Instance;

protected:
    void OnCreate() override;
};
