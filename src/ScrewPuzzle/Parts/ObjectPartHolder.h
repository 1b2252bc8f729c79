#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

/// The trigger zone below the model: a part that falls into it dissolves.
class ObjectPartHolder : public Component {
public:
    /// The instance id of the part's object.
    static inline Event<int> dissolveObjectPartEvent;

protected:
    void OnTriggerEnter(Collider& other) override;
};
