#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/PointerHandlers.h"

class CanvasGroup;

/// Press and hold to look at the board: the panel fades away while the finger is down, with the currency bar, and
/// comes back when it lifts.
class FadeOnTap : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float kFadeSeconds = 0.5f;

    /// What fades; set by the layout.
    Handle<CanvasGroup> groupToFade;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void KillFade();

    TweenHandle fadeTween;
};
