#pragma once

#include <functional>

/// The show and hide transition of a view or popup, a component on the view's own node. The view base plays its
/// Show when the view opens and waits for the completion callback before it counts the view as settled.
class IWendrelUIAnimation {
public:
    virtual ~IWendrelUIAnimation() = default;

    /// Activates the target and plays the show transition, then calls `onCompleted` (when given); does nothing
    /// while a transition of its own is running.
    virtual void Show(std::function<void()> onCompleted) = 0;
    void Show() { Show(nullptr); }
    /// Plays the hide transition, deactivates the target, then calls `onCompleted` (when given).
    virtual void Hide(std::function<void()> onCompleted) = 0;
    void Hide() { Hide(nullptr); }
    /// Whether a show or hide of its own is running.
    virtual bool IsInTransition() const = 0;
};
