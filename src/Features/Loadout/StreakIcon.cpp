/*
 * Shows the sprite that the streak event answers with, either at once or through a shrink, swap
 * and grow sequence. The one running sequence is kept in _swap and is ended before another starts,
 * when the icon is enabled and when it is destroyed.
 */
#include "Features/Loadout/StreakIcon.h"

#include "Kit/Events/BoosterEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"

void StreakIcon::OnCreate() {
    if (!icon) icon = Get<Image>();
}

// A swap cut short by the view closing must not leave the picture shrunk away.
void StreakIcon::OnEnable() {
    if (_swap.IsAlive()) _swap.Kill();
    if (icon) icon->node().SetLocalScale(1);
    SetIcon();
}

void StreakIcon::OnDestroy() {
    if (_swap.IsAlive()) _swap.Kill();
}

void StreakIcon::SetIcon() {
    Image* image = icon.Get();
    if (!image) return;
    const Sprite* sprite = EventManager::DoFireGetCurrentStreakIcon();
    // Without an answer the sprite is cleared and the image's node is switched off.
    image->SetSprite(sprite ? *sprite : Sprite{});
    image->node().SetActive(sprite != nullptr);
}

void StreakIcon::UpdateIcon() {
    Image* image = icon.Get();
    if (!image) return;
    if (_swap.IsAlive()) _swap.Kill();
    Node& node = image->node();
    _swap = Tween::NewSequence(*this);
    _swap.Append(Tween::Scale(node, 0.f, kSwapHalfSeconds))
        .AppendCallback([this] { SetIcon(); })
        .Append(Tween::Scale(node, 1.f, kSwapHalfSeconds).SetEase(Ease::OutBack));
}
