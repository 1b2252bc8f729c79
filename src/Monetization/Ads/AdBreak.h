#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

/// An older, timer-driven ad break: every `checkDelay` seconds it looks whether the quick interstitial delay has
/// passed, and if so opens the ad break popup and plays an interstitial, paying `amount` coins into the kit's coin
/// store afterwards. Nothing in the game starts it.
class AdBreak : public Component {
public:
    /// Real seconds from opening the popup to the interstitial, and from the gift to closing it.
    static constexpr float kInterstitialDelaySeconds = 1;
    static constexpr float kCloseSeconds = 2.5f;

    int amount = 5;
    /// Game seconds between checks.
    float checkDelay = 30;

    /// The registered instance, or the first found in the loaded scenes.
    static AdBreak* adBreak();
    static void StartQuickAdTimer();
    static void StopQuickAdBreak();

    void StartTimer();
    void Stop();
    /// Stops the checks and plays the interstitial a second later.
    void ShowAdBreak();
    /// The interstitial is over: pays the coins and closes the popup after a moment, then checks again.
    void AdCallBack();

protected:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override { Stop(); }

private:
    Routine CheckLoop();

    RoutineId _loop;
    static inline Handle<AdBreak> _instance;
};
