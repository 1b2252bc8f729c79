/*
 * Opens and closes a popup with tweens kept in one list, so that Stop can end them together. Show
 * and Hide share the _inTransition flag, and a call that comes while either is running is ignored,
 * callback included. Settle sets scale, alpha and touch at once, both as the starting pose of a
 * show and as the resting state after it.
 */
#include "Theme/PopupTransition.h"

#include <algorithm>

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Metrics.h"

namespace Theme {

void PopupTransition::Show(std::function<void()> onCompleted) {
    if (_inTransition) return;
    // Set before the node is activated, because OnEnable would otherwise start its own Show when
    // playOnEnable is on.
    _inTransition = true;
    if (!node().ActiveSelf()) node().SetActive(true);
    Stop();
    KeepClearOfTopBar();
    Settle(kStartScale, 0, false);
    auto setAlpha = [this](float alpha) {
        if (dimGroup) dimGroup->alpha = alpha;
        if (panelGroup) panelGroup->alpha = alpha;
    };
    _tweens.push_back(Tween::Virtual(*this, 0, 1, kFadeSeconds, setAlpha).SetEase(Ease::OutQuad).SetUpdate(true));
    auto done = [this, onCompleted = std::move(onCompleted)] {
        Settle(1, 1, true);
        // Cleared before the callback, so that the callback can start a Hide straight away.
        _inTransition = false;
        if (onCompleted) onCompleted();
    };
    // Completion hangs on the 0.3 s growth, not the 0.18 s fade, so touches return only at full
    // size.
    if (panel)
        _tweens.push_back(
            Tween::Scale(*panel, 1.f, kShowSeconds).SetEase(Ease::OutBack).SetUpdate(true).OnComplete(std::move(done)));
    else
        _tweens.push_back(Tween::DelayedCall(*this, kShowSeconds, std::move(done), true));
}

void PopupTransition::Hide(std::function<void()> onCompleted) {
    // A popup that is already inactive counts as hidden, and its callback runs at once.
    if (_inTransition || !node().ActiveInHierarchy()) {
        if (!_inTransition && onCompleted) onCompleted();
        return;
    }
    _inTransition = true;
    Stop();
    if (panelGroup) panelGroup->interactable = false;
    const float from = dimGroup ? dimGroup->alpha : 1.f;
    _tweens.push_back(Tween::Virtual(*this, from, 0, kHideSeconds, [this](float alpha) {
                          if (dimGroup) dimGroup->alpha = alpha;
                          if (panelGroup) panelGroup->alpha = alpha;
                      }).SetUpdate(true));
    if (panel) _tweens.push_back(Tween::Scale(*panel, kHideScale, kHideSeconds).SetEase(Ease::InQuad).SetUpdate(true));
    _tweens.push_back(Tween::DelayedCall(
        *this, kHideSeconds,
        [this, onCompleted = std::move(onCompleted)] {
            _inTransition = false;
            node().SetActive(false);
            if (onCompleted) onCompleted();
        },
        true));
}

void PopupTransition::OnEnable() {
    if (playOnEnable && !_inTransition) Show(nullptr);
}

void PopupTransition::OnDisable() {
    // Closed in the middle of a transition: next time it opens from its resting state.
    Stop();
    Settle(1, 1, true);
    _inTransition = false;
}

void PopupTransition::KeepClearOfTopBar() {
    auto* rect = panel ? panel->Get<UIRect>() : nullptr;
    const auto* area = Get<UIRect>();
    if (!rect || !area || rect->AnchorMin() != Vec2(0.5f) || rect->AnchorMax() != Vec2(0.5f)) return;
    rect->WorldRect();  // runs a pending layout: the panel takes the height of what it holds now
    // Kept from the first opening only, so a panel lowered once can return to its place when its
    // content shrinks.
    if (!_restY) _restY = rect->AnchoredPosition().y;
    using namespace Metrics;
    const float half = rect->Size().y * (1 - rect->Pivot().y);
    const float below = rect->Size().y - half;
    const float room = area->Size().y / 2;
    const float ribbonTop = half + kRibbon.y / 2 - kRibbonDrop;
    // In an area 2000 high, a centred panel of 1500 has its ribbon top at 750 + 75 - 14 = 811
    // above its centre, so y is at most 1000 - 215 - 811 = -26. At 1800 that limit is -176, but
    // the next line raises it to -1000 + 30 + 900 = -70: the bottom edge wins over the ribbon.
    float y = std::min(*_restY, room - kTopBarRoom - ribbonTop);
    y = std::max(y, -room + kPopupFootRoom + below);
    // Keeping the bottom on screen must not lift the panel above where it was placed.
    y = std::min(y, *_restY);
    if (y != rect->AnchoredPosition().y) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void PopupTransition::Stop() {
    for (auto& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void PopupTransition::Settle(float scale, float alpha, bool interactable) {
    if (panel) panel->SetLocalScale(Vec3(scale, scale, 1));
    if (dimGroup) dimGroup->alpha = alpha;
    if (panelGroup) {
        panelGroup->alpha = alpha;
        panelGroup->interactable = interactable;
    }
}

}  // namespace Theme
