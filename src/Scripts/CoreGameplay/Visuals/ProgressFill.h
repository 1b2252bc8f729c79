#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class UIRect;

/// Sizes a progress bar's fill from its amount once, when its template is filled in.
class ProgressFill : public Component {
public:
    Handle<UIRect> progressRectTransform;
    /// From 0 (the fill's right edge at `originalRight`) to 1 (at `targetRight`); clamped.
    float fillAmount = 0;
    float originalRight = 413.8f;
    float targetRight = 0;

protected:
    void OnValidate() override;
};
