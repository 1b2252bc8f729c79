#pragma once

#include <functional>
#include <vector>

#include "Kit/UIView/IWendrelUIAnimation.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class CanvasGroup;
class UIRect;
class Vector2Variable;

/// A panel that pops in from nothing past its full size and settles, fading in, and pops out the same way: a small
/// swell, then a shrink to half while it fades. It takes no touches while it moves.
class ScaleTransition : public Component, public IWendrelUIAnimation {
public:
    static constexpr float kOvershootScale = 1.1f;
    static constexpr float kHideScale = 0.5f;

    /// The panel that grows and shrinks.
    Handle<UIRect> target;
    /// The panel's group, faded and locked while the panel moves.
    Handle<CanvasGroup> canvasGroup;
    /// The canvas measures; this transition has no use for them.
    Vector2Variable* canvasSize = nullptr;
    /// Seconds for a whole show or hide; each of its two halves takes half.
    float duration = 0.3f;

    using IWendrelUIAnimation::Hide;
    using IWendrelUIAnimation::Show;
    /// Activates the panel and pops it in, then calls `onCompleted`; ignored while a show or hide runs.
    void Show(std::function<void()> onCompleted) override;
    /// Pops the panel out and deactivates it, then calls `onCompleted`; ignored while a show or hide runs.
    void Hide(std::function<void()> onCompleted) override;
    bool IsInTransition() const override { return _isInTransition; }

protected:
    void OnDestroy() override;

private:
    void SetInteractable(bool interactable);
    void SetAlpha(float alpha);
    float Alpha() const;

    bool _isInTransition = false;
    std::vector<TweenHandle> _tweens;
};
