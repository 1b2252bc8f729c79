#pragma once

#include <functional>
#include <vector>

#include "Kit/UIView/IWendrelUIAnimation.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class UIRect;
class Vector2Variable;

/// A screen that slides in from just past the right edge and leaves past the left one.
class SlideTransition : public Component, public IWendrelUIAnimation {
public:
    /// The screen that slides.
    Handle<UIRect> target;
    /// The canvas measures: its width is how far the screen travels.
    Vector2Variable* canvasSize = nullptr;
    /// Seconds for a slide.
    float duration = 0.3f;

    using IWendrelUIAnimation::Hide;
    using IWendrelUIAnimation::Show;
    /// Activates the screen right of the canvas and slides it in, then calls `onCompleted`; ignored while a slide
    /// runs.
    void Show(std::function<void()> onCompleted) override;
    /// Slides the screen out to the left and deactivates it, then calls `onCompleted`; ignored while a slide runs.
    void Hide(std::function<void()> onCompleted) override;
    bool IsInTransition() const override { return _isInTransition; }

protected:
    void OnDestroy() override;

private:
    float CanvasWidth() const;
    void Slide(float toX, bool deactivate, std::function<void()> onCompleted);

    bool _isInTransition = false;
    std::vector<TweenHandle> _tweens;
};
