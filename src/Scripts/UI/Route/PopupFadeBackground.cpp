/*
 * Fades one image in and out in answer to the show and hide events of BasePopup. Both handlers end
 * in FadeTo, which holds a single tween, so a new fade takes the place of the one still running.
 * The image's node is active only while the image is shown or fading.
 */
#include "Scripts/UI/Route/PopupFadeBackground.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/Route/BasePopup.h"
#include "Scripts/Utility/CommonUtil.h"

void PopupFadeBackground::OnCreate() {
    BasePopup::popupShowEvent += {this, &PopupFadeBackground::OnPopupShow};
    BasePopup::popupHideEvent += {this, &PopupFadeBackground::OnPopupClose};
    if (fadeBackground) fadeBackground->node().SetActive(false);
}

void PopupFadeBackground::OnDestroy() {
    BasePopup::popupShowEvent -= {this, &PopupFadeBackground::OnPopupShow};
    BasePopup::popupHideEvent -= {this, &PopupFadeBackground::OnPopupClose};
    // The tween's lambdas hold a raw Image pointer, so it must not outlive this component.
    CommonUtil::StopTween(_transitionTween);
}

void PopupFadeBackground::OnPopupShow() {
    if (!fadeBackground) return;
    fadeBackground->node().SetActive(true);
    FadeTo(kShownAlpha, false);
}

void PopupFadeBackground::OnPopupClose() {
    if (!fadeBackground) return;
    // A popup closing with its transition is still active now and counts as one: the background stays while
    // another stands beside it.
    const Node* holder = node().Parent();
    if (holder && holder->ChildCount() > 1) {
        int active = 0;
        // Index 0 is skipped as this node's own place. One popup closing beside another gives 2
        // and keeps the background; a popup closing alone gives 1 and starts the fade.
        for (int i = 1; i < holder->ChildCount(); ++i)
            if (holder->Child(i).ActiveSelf()) ++active;
        if (active > 1) return;
    }
    FadeTo(0, true);
}

void PopupFadeBackground::FadeTo(float alpha, bool deactivateAtEnd) {
    CommonUtil::StopTween(_transitionTween);
    Image* image = fadeBackground.Get();
    _transitionTween = Tween::To(
        *image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, alpha,
        transitionDuration);
    if (deactivateAtEnd)
        _transitionTween.OnComplete([self = Handle<PopupFadeBackground>(this)] {
            // The handle is tested first because the component or its image may be gone when the
            // fade ends.
            if (self && self->fadeBackground) self->fadeBackground->node().SetActive(false);
        });
}
