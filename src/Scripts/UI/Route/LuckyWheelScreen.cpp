/*
 * Drives a roll frame by frame: Roll sets the target angle and the speeds, OnUpdate turns the
 * wheel until the target is reached, then one short tween settles it on a segment. Angles and
 * speeds are in degrees and per frame, so a roll's duration depends on the frame rate.
 */
#include "Scripts/UI/Route/LuckyWheelScreen.h"

#include <cmath>

#include "Kit/UIView/IWendrelUIAnimation.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UIRect.h"

void LuckyWheelScreen::RegisterMoreEvent() {
    if (rollButton) rollButton->onClick.AddListener(this, &LuckyWheelScreen::Roll);
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { Hide(); });
}

void LuckyWheelScreen::Show() {
    if (_transitionAnimation) _transitionAnimation->Show();
}

void LuckyWheelScreen::Hide() {
    if (_transitionAnimation) _transitionAnimation->Hide();
}

void LuckyWheelScreen::Roll() {
    const float speed = maxRollSpeed;
    _rollSpeed = speed;
    // The upper bound is left out, so this gives 1 to 7. With 1, the total is 1125, frames is
    // 103.125 and the step about -0.0106.
    const int segments = Random::Range(1, kSegments);
    const float total = kSegmentDegrees * float(segments) + kWholeTurnsDegrees;
    // Over 1.1 times the frames that the start speed alone would take, the speed changes by the same step each
    // frame: the step comes out negative, so the wheel gathers speed as it goes.
    const float frames = 1.1f * total / speed;
    _deltaRollSpeed = (total - speed * frames) / (frames * frames);
    _angleRotated = 0;
    _expectedTotalAngleRotated = total;
    _isRotatingLastFrame = true;
}

float LuckyWheelScreen::NearestSegmentAngle(float degrees) {
    float best = 0;
    for (int i = 1; i < kSegments; ++i) {
        // The strict comparison keeps the lower angle on a tie: 22.5 gives 0.
        const float candidate = kSegmentDegrees * float(i);
        if (std::abs(candidate - degrees) < std::abs(best - degrees)) best = candidate;
    }
    return best;
}

void LuckyWheelScreen::OnUpdate() {
    if (!rewardContainer) return;
    Node& wheel = rewardContainer->node();
    // Tested before the turn, so the last step may carry the wheel past the target; the settling
    // evens that out.
    if (_angleRotated < _expectedTotalAngleRotated) {
        wheel.SetLocalRotation(wheel.LocalRotation() * Math::FromEuler({0, 0, _rollSpeed}));
        _angleRotated += _rollSpeed;
        _rollSpeed -= _deltaRollSpeed;
        return;
    }
    // Lets the settling start once per roll; without it a new tween would begin on each idle
    // frame.
    if (!_isRotatingLastFrame) return;
    float angle = std::fmod(wheel.LocalEuler().z, 360.f);
    // fmod keeps the sign, so -90 becomes 270, within the range that NearestSegmentAngle takes.
    if (angle < 0) angle += 360;
    _settleTween.Kill();
    _settleTween = Tween::LocalRotation(wheel, Vec3(0, 0, NearestSegmentAngle(angle)), kSettleSeconds);
    _isRotatingLastFrame = false;
}
