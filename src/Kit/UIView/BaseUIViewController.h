#pragma once

#include <any>
#include <concepts>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Kit/UIView/IWendrelUIAnimation.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"

/// A view: a full-screen panel or popup that the view controller opens and closes by its id.
///
/// `BaseUIViewController<>` is what the controller holds; a view derives from `BaseUIViewController<ItsRefs>`,
/// which sets itself up on its first show, subscribes its events on every show and unsubscribes them on every hide,
/// so its subscriptions exist exactly while it is open.
template <class TRefs = void>
class BaseUIViewController;

template <>
class BaseUIViewController<void> : public Component {
public:
    /// Opens the view with a model (any value, or none).
    virtual void Show(const std::any& model) = 0;
    /// Closes the view.
    virtual void Hide() = 0;
};

template <class TRefs>
class BaseUIViewController : public BaseUIViewController<void> {
    static_assert(std::derived_from<TRefs, BaseUIViewRefs>, "a view's refs derive from BaseUIViewRefs");

public:
    /// Sets the view up on its first show; then subscribes its events, activates it and plays its show transition.
    void Show(const std::any& model) override {
        (void)model;  // the base has no use for it: views that read it override Show and call this first
        if (!_isInitialized) {
            _isInitialized = true;
            Initialize();
        }
        RegisterEvents();
        SetState(true);
        if (!_isInTransition && _transitionAnimation) _transitionAnimation->Show([this] { OnTransitionCompleted(); });
    }
    /// Unsubscribes its events and deactivates it; no transition is played.
    void Hide() override {
        UnregisterEvents();
        SetState(false);
    }

    /// Activates or deactivates the view's node.
    void SetState(bool active) { node().SetActive(active); }
    /// Views call it from their button handlers; it plays nothing.
    void PlayButtonImpact() {}
    /// The show transition has ended.
    void OnTransitionCompleted() { _isInTransition = false; }

protected:
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
    virtual void InitializeTexts() = 0;
    virtual void InitializeButtons() = 0;
    /// Buttons and texts first, then the transition and the refs found on the same node.
    virtual void Initialize() {
        InitializeButtons();
        InitializeTexts();
        _transitionAnimation = node().template Get<IWendrelUIAnimation>();
        if (!_ViewRefs) _ViewRefs = Get<TRefs>();
    }

    /// The view's refs: the ones its layout set, or else the refs component on the same node.
    Handle<TRefs> _ViewRefs;
    /// A view that runs a transition of its own sets this to keep the base from playing the show transition.
    bool _isInTransition = false;
    bool _isInitialized = false;

private:
    IWendrelUIAnimation* _transitionAnimation = nullptr;
};
