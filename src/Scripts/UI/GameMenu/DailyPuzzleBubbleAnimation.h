#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class UIRect;

/// A speech bubble that bobs up and down while it is shown.
class DailyPuzzleBubbleAnimation : public Component {
public:
    /// Kept with the widget; the bob starts from wherever the bubble stands.
    float StartValue = -936;
    /// The local height the bubble bobs to and back from.
    float EndValue = -912;
    /// Seconds for one way.
    float dur = 1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<UIRect> rectt;
    TweenHandle _bob;
};
