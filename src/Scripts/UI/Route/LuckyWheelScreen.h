#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/UI/Route/UIScreen.h"

class Button;

/// The older menu's lucky wheel: eight segments of 45 degrees that a roll turns through three whole turns and a
/// random number of segments, gathering speed, and then settles onto the segment nearest the pointer. It grants
/// nothing. It comes and goes with its own transition, over whichever page is in view.
class LuckyWheelScreen : public UIScreen {
public:
    static constexpr float kSegmentDegrees = 45;
    static constexpr int kSegments = 8;
    static constexpr float kWholeTurnsDegrees = 1080;
    static constexpr float kSettleSeconds = 0.2f;

    Handle<Button> rollButton;
    Handle<Button> closeButton;
    /// The wheel that turns about its z axis.
    Handle<UIRect> rewardContainer;
    /// The speed a roll starts at, in degrees per frame.
    float maxRollSpeed = 12;

    /// Starts a roll through 1080 degrees and 1 to 7 segments more.
    void Roll();
    /// The multiple of 45 degrees, from 0 to 315, nearest to `degrees` taken from 0 to 360 (the lower one on a tie).
    static float NearestSegmentAngle(float degrees);

    /// Only the transition plays: the pager is left where it is.
    void Show() override;
    void Hide() override;

    bool IsRolling() const { return _angleRotated < _expectedTotalAngleRotated; }
    float AngleRotated() const { return _angleRotated; }
    float ExpectedTotalAngle() const { return _expectedTotalAngleRotated; }

protected:
    void RegisterMoreEvent() override;
    void OnUpdate() override;

private:
    float _rollSpeed = 0;
    float _deltaRollSpeed = 0;
    float _expectedTotalAngleRotated = 0;
    float _angleRotated = 0;
    bool _isRotatingLastFrame = false;
    TweenHandle _settleTween;
};
