#pragma once

#include <functional>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class CanvasGroup;
class Image;
class UIRect;

/// The dark cover that lifts each time a level has been placed, so that a level change never shows a half-built
/// board. The scene's first wake-up only marks the app as opened before; every later level load fades it.
class SceneTransition : public Component {
public:
    Handle<UIRect> canvas;
    /// Shown by `Transition`, which nothing calls.
    Handle<UIRect> container;
    Handle<Image> blackBackground;
    /// The cover itself.
    Handle<CanvasGroup> canvasGroup;
    float startDelay = 0.1f;
    /// The cover stays opaque this long after a level is placed, then fades.
    float blackScreenStartDelay = 0.1f;
    float fadeOutDuration = 0.35f;

    /// Covers the screen at once and fades away after `delay`; then runs `onCompleted` and tells the game the
    /// transition is over, unless the loading scene still leads.
    void BlackScreenTransition(float delay, std::function<void()> onCompleted);
    /// The same after `blackScreenStartDelay`: what a placed level asks for.
    void BlackScreenTransition() { BlackScreenTransition(blackScreenStartDelay, {}); }
    /// Shows the container, waits `startDelay` and fades it out.
    void Transition();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    CommonUtil::TweenList _tweens;
    Vec2 _canvasSize{0};
    bool _isFirstTimeEnterScene = true;
};

/// A plain dark cover for the older route-based menu: shown while the menu's first start goes straight into a level
/// and hidden otherwise, as the menu screen asks; or faded away after a delay.
class SimpleSceneTransition : public Component {
public:
    Handle<Image> blackBackground;
    float startDelay = 0;
    float fadeOutDuration = 0.35f;

    void Show(bool isShow);
    void BlackScreenTransition(float delay, std::function<void()> onCompleted);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    CommonUtil::TweenList _tweens;
};
