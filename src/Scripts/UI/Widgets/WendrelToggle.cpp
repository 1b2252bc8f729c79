/*
 * Keeps an on/off state that changes at once, while the pictures follow by tweens. Switch flips
 * it, crossfades the two backgrounds and slides the knob, whose arrival calls the handler;
 * SetState jumps there without tweens. Both stop the running tweens first, so that an unfinished
 * slide can't pull the knob back or report a stale state.
 */
#include "Scripts/UI/Widgets/WendrelToggle.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {
// An absent image reads as 0 and takes no writes, so the tween can run without one or outlive it.
TweenHandle FadeTo(const Tracked& owner, Handle<Image> image, float alpha, float seconds) {
    return Tween::To(
        owner, [image] { return image ? image->color.a : 0.f; },
        [image](float a) {
            if (image) image->SetAlpha(a);
        },
        alpha, seconds);
}
}  // namespace

void WendrelToggle::OnStart() {
    if (switchButton) _click = switchButton->onClick.AddListener(*this, [this] { Switch(); });
}

void WendrelToggle::OnDestroy() {
    if (switchButton) switchButton->onClick.RemoveListener(_click);
    CommonUtil::StopAllTweens(_tweens);
}

void WendrelToggle::SetState(bool isOn) {
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    if (activeBackground) activeBackground->SetAlpha(isOn ? 1.f : 0.f);
    SetKnobX(isOn ? kKnobOffset : -kKnobOffset);
    _isOn = isOn;
}

void WendrelToggle::Switch() {
    // A second tap before the knob arrives turns it round; only the state it ends in is reported.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    _isOn = !_isOn;
    const bool on = _isOn;
    _tweens.push_back(FadeTo(*this, activeBackground, on ? 1.f : 0.f, transitionDuration));
    _tweens.push_back(FadeTo(*this, inactiveBackground, on ? 0.f : 1.f, transitionDuration));
    // With no knob there is no arrival to wait for, so the handler hears at once, while the fades
    // still run.
    if (!icon) {
        if (_onSwitched) _onSwitched(on);
        return;
    }
    _tweens.push_back(
        Tween::LocalPositionX(icon->node(), on ? kKnobOffset : -kKnobOffset, transitionDuration).OnComplete([this, on] {
            if (_onSwitched) _onSwitched(on);
        }));
}

void WendrelToggle::SetKnobX(float x) {
    if (!icon) return;
    Vec3 position = icon->node().LocalPosition();
    position.x = x;
    icon->node().SetLocalPosition(position);
}
