/*
 * Moves a node between poses by looking up the trigger's id and easing scale and tint together,
 * replacing the tweens of the trigger before.
 */
#include "Scripts/UI/GameMenu/TriggerAnimator.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Utility/CommonUtil.h"

int TriggerAnimator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so ids can be kept in data.
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return int(hash);
}

void TriggerAnimator::SetTrigger(int id) {
    _last = id;
    const auto pose = poses.find(id);
    // An id without a pose is still remembered by LastTrigger, and a blend already running goes
    // on.
    if (pose == poses.end()) return;
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    _tweens.push_back(Tween::Scale(node(), pose->second.scale, blendSeconds));
    // A node without a graphic is only scaled.
    if (Handle<Graphic> graphic = Get<Graphic>())
        _tweens.push_back(Tween::To(
            *this, [graphic] { return graphic ? graphic->StateTint() : Vec4(1); },
            [graphic](Vec4 tint) {
                if (graphic) graphic->SetStateTint(tint);
            },
            pose->second.tint, blendSeconds));
}

void TriggerAnimator::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }
