/*
 * Recolours the node's text on each update from the game clock.
 */
#include "Scripts/UI/MainMenu/RGBColor.h"

#include <cmath>
#include <numbers>

#include "Platform/Core/Time.h"
#include "Platform/UI/Text.h"

Vec4 RGBColor::ColorAt(double seconds, float speed) {
    constexpr double kThird = 2 * std::numbers::pi / 3;
    const double t = seconds * speed;
    // Maps the sine to 0 to 1; at 0 seconds the channels are 0.5, 0.93 and 0.07.
    auto channel = [t](double shift) { return float(0.5 + 0.5 * std::sin(t + shift)); };
    return {channel(0), channel(kThird), channel(2 * kThird), 1};
}

void RGBColor::OnCreate() { _tmpText = Get<Text>(); }

void RGBColor::OnUpdate() {
    if (_tmpText) _tmpText->SetColor(ColorAt(Time::Now(), _colorSpeed));
}
