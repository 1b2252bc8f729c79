/*
 * Lights a rating row up to the tapped star by means of one event shared by the stars. The tapped
 * star lights itself first and then broadcasts its index, and each listener compares that with its
 * own. ChangeState turns the outcome into a fade, with _lit holding the target state rather than
 * what is visible at the moment.
 */
#include "Scripts/UI/Widgets/RateStarItemUI.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/Utility/CommonUtil.h"

using Self = RateStarItemUI;

void RateStarItemUI::OnCreate() {
    selectRateStarEvent += {this, &Self::OnRateStarSelected};
    if (selectButton) _click = selectButton->onClick.AddListener(*this, [this] { Select(); });
}

void RateStarItemUI::OnEnable() {
    // Every star starts out unlit each time its row is shown.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    // Reset together with the image, because ChangeState trusts this flag and would otherwise
    // ignore the next tap.
    _lit = false;
    if (activeState) activeState->node().SetActive(false);
}

void RateStarItemUI::OnDestroy() {
    selectRateStarEvent -= {this, &Self::OnRateStarSelected};
    if (selectButton) selectButton->onClick.RemoveListener(_click);
    CommonUtil::StopAllTweens(_tweens);
}

void RateStarItemUI::Select() {
    ChangeState(true);
    selectRateStarEvent.Invoke(index);
}

void RateStarItemUI::OnRateStarSelected(int selectedIndex) {
    // A tap on index 2 lights 0 and 1 and puts out 3 and 4; star 2 hears its own event too and
    // skips it.
    if (selectedIndex != index) ChangeState(index < selectedIndex);
}

void RateStarItemUI::ChangeState(bool isActive) {
    // Compared with the state the star is heading for, so a star going out can be lit again before it has faded.
    if (isActive == _lit || !activeState) return;
    _lit = isActive;
    // A fade-out left running would switch the image off at its end, even after the star had been
    // lit again.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    Handle<Image> image = activeState;
    auto fade = [image](float a) {
        if (image) image->SetAlpha(a);
    };
    auto alpha = [image] { return image ? image->color.a : 0.f; };
    if (isActive) {
        image->node().SetActive(true);
        image->SetAlpha(0);
        _tweens.push_back(Tween::To(*this, alpha, fade, 1.f, transitionDuration));
    } else {
        _tweens.push_back(Tween::To(*this, alpha, fade, 0.f, transitionDuration).OnComplete([image] {
            if (image) image->node().SetActive(false);
        }));
    }
}
