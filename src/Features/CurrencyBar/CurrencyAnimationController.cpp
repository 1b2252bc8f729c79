#include "Features/CurrencyBar/CurrencyAnimationController.h"

#include "Kit/Events/ViewEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Core/Random.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/Tween.h"

namespace {
/// How far the icons are thrown out before they home in, as a share of the distance to the target.
constexpr float kThrowShare = 0.55f;

/// The first control point: out from the start, away from the target and to a random side, so the icons burst
/// apart and then stream in along different arcs.
Vec3 ThrowPoint(Vec3 start, Vec3 target) {
    const Vec2 toTarget = Vec2(target - start);
    const float distance = glm::length(toTarget);
    const Vec2 along = distance > 0 ? toTarget / distance : Vec2(0, 1);
    const Vec2 side(-along.y, along.x);
    const Vec2 throwBy = (side * Random::Range(-1.f, 1.f) - along * Random::Range(0.2f, 0.6f)) * distance * kThrowShare;
    return start + Vec3(throwBy, 0);
}
}  // namespace

CurrencyAnimationController::CurrencyAnimationController(Node& container, Template icon) {
    Template copy = icon;
    _currencyPool =
        std::make_unique<Pool<UIRect>>(&container, "Currency Pool", std::move(copy), kPoolInitial, kPoolMax);
    // The template's own scale is what each icon grows back to.
    Node& probe = SceneManager::Instantiate(icon, &container, "Probe");
    _initialScale = probe.LocalScale();
    Destroy(probe);
}

float CurrencyAnimationController::LandingTime(int index) {
    return kFirstMove + float(index) * (kGrowStagger + kIconDelay) + kSegmentTime + kPathPoints * kSegmentTime;
}

Sequence CurrencyAnimationController::AnimateObj(Node& container, Vec3 startPoint, Vec3 targetPoint, Node* targetObj,
                                                 int starsToAnimate, std::function<void()> callback,
                                                 std::function<void()> callBackAllComplete) {
    return Fly(container, startPoint, targetPoint, targetObj, starsToAnimate, kSegmentTime, kIconDelay,
               std::move(callback), std::move(callBackAllComplete));
}

Sequence CurrencyAnimationController::AnimateStarFromWorldPosition(Node& container, Vec3 startPoint, Vec3 targetPoint,
                                                                   Node* targetObj, int starsToAnimate,
                                                                   bool isWorldSpace, std::function<void()> callback,
                                                                   std::function<void()> callBackAllComplete) {
    constexpr float kSlowerSteps = 0.05f;
    // A screen point goes through the camera that draws the views; with none, the views stand in window pixels,
    // where a screen point already is.
    Vec3 start = startPoint;
    if (!isWorldSpace)
        if (const ::Camera* ui = EventManager::DoFireGetUICameraEvent().Camera)
            start = ui->ScreenToWorldPoint(startPoint);
    return Fly(container, start, targetPoint, targetObj, starsToAnimate, kSlowerSteps, kSlowerSteps,
               std::move(callback), std::move(callBackAllComplete));
}

Sequence CurrencyAnimationController::Fly(Node& container, Vec3 startPoint, Vec3 targetPoint, Node* targetObj,
                                          int count, float segmentTime, float iconDelay, std::function<void()> callback,
                                          std::function<void()> callBackAllComplete) {
    _callback = std::move(callback);
    _callBackSeqEnd = std::move(callBackAllComplete);
    // The interface is flat: the icons fly in the canvas plane, whatever depth the points were given at.
    const Vec3 start(startPoint.x, startPoint.y, 0);
    const Vec3 target(targetPoint.x, targetPoint.y, 0);

    Sequence sequence = Tween::NewSequence(container);
    sequence.SetUpdate(true);
    sequence.AppendInterval(kStartInterval);
    auto onLand = _callback;
    auto onEnd = _callBackSeqEnd;
    sequence.OnComplete([onEnd] {
        if (onEnd) onEnd();
    });
    Handle<Node> squeezed = targetObj;

    for (int i = 0; i < count; ++i) {
        UIRect& icon = _currencyPool->Get();
        Node& node = icon.node();
        node.SetParent(&container, false);
        node.SetLocalRotation(Quat(1, 0, 0, 0));
        node.SetLocalScale(0.f);
        node.SetPosition(start);
        node.SetActive(true);
        sequence.Insert(float(i) * kGrowStagger, Tween::Scale(node, _initialScale, kGrowSeconds));

        const auto points = Utility::CalculateTrajectoryPoints(start, ThrowPoint(start, target), target, target);
        const float base = kFirstMove + float(i) * kGrowStagger + float(i) * iconDelay;
        for (int k = 0; k < int(points.size()); ++k)
            sequence.Insert(base + float(k) * segmentTime,
                            Tween::Position(node, points[size_t(k)], segmentTime).SetEase(Ease::Linear));
        sequence.Insert(base + kSettleDelay, Tween::Scale(node, _initialScale, kSettleSeconds).SetEase(Ease::InCirc));

        Handle<UIRect> landed = &icon;
        Pool<UIRect>* pool = _currencyPool.get();
        sequence.InsertCallback(base + segmentTime + kPathPoints * segmentTime, [=] {
            if (onLand) onLand();
            if (landed) pool->Add(*landed);
            if (squeezed) {
                Tween::Kill(*squeezed);
                squeezed->SetLocalScale(1.f);
                Tween::Scale(*squeezed, kSqueezeScale, kSqueezeSeconds).SetLoops(2, LoopType::Yoyo).SetUpdate(true);
            }
            SoundsController::PlaySound(SoundType::CoinCollect);
            HapticImpact::LowHapticImpact();
        });
    }
    return sequence;
}
