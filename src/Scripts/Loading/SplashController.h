#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

class LoadingController;
class Slider;

/// The start-up of the advert test build: fills its bar, waits for the analytics, reports the player as on level 1
/// and opens the advert test scene in place of the open scenes.
class SplashController : public Component {
public:
    static constexpr const char* kAdsTestScene = "AdsTest";

    Handle<Slider> LoadingBarFill;
    /// When set, the bar waits for this start-up's configuration to be done.
    Handle<LoadingController> remoteConfig;

protected:
    void OnStart() override { Routines::Start(*this, Starting()); }

private:
    static constexpr float kFillSeconds = 5;
    static constexpr float kHoldSeconds = 0.5f;

    Routine Starting();
};
