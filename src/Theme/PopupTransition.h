#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Kit/UIView/IWendrelUIAnimation.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class CanvasGroup;
class Node;

namespace Theme {

/// How a popup comes and goes: the dim fades in over the screen while the panel grows from 0.8 with a slight
/// overshoot; the panel takes no touches until it has settled. It runs in real time.
///
/// As it opens, a panel too tall for its place on a short window is lowered, so that its ribbon stays clear of the
/// currency bar at the top (which stands over popups), as far as its bottom stays on screen.
class PopupTransition : public Component, public IWendrelUIAnimation {
public:
    static constexpr float kStartScale = 0.8f;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.18f;
    static constexpr float kHideSeconds = 0.14f;
    static constexpr float kHideScale = 0.9f;

    /// What grows in; its group takes no touches while it does.
    Handle<Node> panel;
    Handle<CanvasGroup> panelGroup;
    /// The dimmed screen behind it, faded in.
    Handle<CanvasGroup> dimGroup;
    /// Plays the show each time the node is activated, for overlays that are switched on rather than shown.
    bool playOnEnable = false;

    using IWendrelUIAnimation::Hide;
    using IWendrelUIAnimation::Show;
    void Show(std::function<void()> onCompleted) override;
    void Hide(std::function<void()> onCompleted) override;
    bool IsInTransition() const override { return _inTransition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void KeepClearOfTopBar();
    void Stop();
    void Settle(float scale, float alpha, bool interactable);

    bool _inTransition = false;
    /// Where the panel was placed to stand, before any lowering.
    std::optional<float> _restY;
    std::vector<TweenHandle> _tweens;
};

}  // namespace Theme
