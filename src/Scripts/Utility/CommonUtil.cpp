#include "Scripts/Utility/CommonUtil.h"

#include <algorithm>

#include "Kit/Configurations/Configs.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"

namespace {

// The difficulty list of the authored levels: the one the level configuration holds, once that is loaded.
// The level difficulties authored in the configuration; none before the configuration has loaded.
std::span<const GameEnum::LevelDifficulty> AuthoredLevelDifficulties() {
    if (!Configs::plmConfig) return {};
    return Configs::plmConfig->levelDifficulties;
}

constexpr int kFlashCycles = 2;
constexpr const char* kAlbedo = "_Albedo";

}  // namespace

void CommonUtil::StopTween(const TweenHandle& tween) {
    if (tween.IsAlive()) tween.Kill();
}

void CommonUtil::StopAllTweens(const TweenList& tweens) {
    // By index and by copy: a tween's kill callback may add to the list while it is walked.
    for (size_t i = 0; i < tweens.size(); ++i) {
        const TweenHandle tween = tweens[i];
        StopTween(tween);
    }
}

GameEnum::LevelDifficulty CommonUtil::GetLevelDifficulty(int level,
                                                         std::span<const GameEnum::LevelDifficulty> levelDifficulties) {
    if (level < 1 || size_t(level) > levelDifficulties.size()) return GameEnum::LevelDifficulty::Normal;
    return levelDifficulties[size_t(level) - 1];
}

GameEnum::LevelDifficulty CommonUtil::GetLevelDifficulty(int level) {
    return GetLevelDifficulty(level, AuthoredLevelDifficulties());
}

Vec2 CommonUtil::GetScreenSizeWorld(float orthographicSize, float aspect) {
    const float height = 2 * orthographicSize;
    return {height * aspect, height};
}

float CommonUtil::ColumnAspect(float aspect, float heightShare) {
    if (heightShare <= 0) return aspect;
    return std::min(aspect, Canvas::kPortraitAspect / heightShare);
}

void CommonUtil::OnHitColorEffect(const Tracked& owner, std::function<void(Vec4)> setAlbedo, Vec4 startColor,
                                  Vec4 endColor, float duration, TweenList& tweens) {
    tweens.push_back(Tween::Virtual(owner, startColor, endColor, duration, std::move(setAlbedo))
                         .SetLoops(kFlashCycles, LoopType::Yoyo));
}

void CommonUtil::OnHitColorEffect(MeshRenderer& renderer, const MaterialPropertyBlock& materialPropertyBlock,
                                  Vec4 startColor, Vec4 endColor, float duration, TweenList& tweens) {
    Handle<MeshRenderer> target(renderer);
    OnHitColorEffect(
        renderer,
        [target, block = materialPropertyBlock](Vec4 color) mutable {
            block.SetColor(kAlbedo, color);
            if (target) target->SetPropertyBlock(block);
        },
        startColor, endColor, duration, tweens);
}

Routine CommonUtil::WaitFor(float amount, Callback onCompletedAction) {
    const float step = Time::Delta();
    if (step > 0) {
        for (float waited = 0; waited < amount; waited += step) {
            auto wait = Seconds(step);
            co_await wait;
        }
    } else if (amount > 0) {
        // Steps of a frozen frame would never add up: one wait of the whole amount, which a frozen clock holds too.
        auto wait = Seconds(amount);
        co_await wait;
    }
    if (onCompletedAction) onCompletedAction();
}

Node* CommonUtil::GetParentGameObject(const Node& child) { return child.Parent(); }
