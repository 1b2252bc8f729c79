#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class Image;

/// The dimmed screen behind the older popups. It darkens when a popup opens and lightens once the last one has
/// closed. Its node is the first child of the node that holds the popups, which are its later siblings.
class PopupFadeBackground : public Component {
public:
    static constexpr float kShownAlpha = 0.95f;

    Handle<Image> fadeBackground;
    float transitionDuration = 0.25f;

    void OnPopupShow();
    void OnPopupClose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FadeTo(float alpha, bool deactivateAtEnd);

    TweenHandle _transitionTween;
};
