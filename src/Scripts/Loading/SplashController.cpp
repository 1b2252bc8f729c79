/*
 * Runs the advert test start-up as one coroutine that waits in turn for the configuration, the bar
 * and the analytics.
 */
#include "Scripts/Loading/SplashController.h"

#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AnalyticsServices.h"
#include "Platform/Services/Device.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Loading/LoadingController.h"

Routine SplashController::Starting() {
    if (remoteConfig) {
        // The handle is tested again on each check, so a destroyed controller ends the wait.
        auto configured = Until([this] { return !remoteConfig || remoteConfig->allDone; });
        co_await configured;
    }
    if (Slider* bar = LoadingBarFill.Get()) {
        Handle<Slider> handle(bar);
        Tween::To(*bar, std::function<float()>([handle] { return handle ? handle->Value() : 0.f; }),
                  std::function<void(float)>([handle](float value) {
                      if (handle) handle->SetValue(value);
                  }),
                  1.f, kFillSeconds);
    }
    // A fixed 5 + 0.5 = 5.5 s, waited even when there is no bar to fill.
    auto filled = Seconds(kFillSeconds + kHoldSeconds);
    co_await filled;
    // Offline, the routine ends here and the test scene is not opened.
    if (!Device::IsOnline()) co_return;
    auto analytics = Until([] { return ByteBrewService::IsInitialized(); });
    co_await analytics;
    AnalyticsManager::SetUserPropertiesEvent(1);
    SceneManager::Load(kAdsTestScene);
}
