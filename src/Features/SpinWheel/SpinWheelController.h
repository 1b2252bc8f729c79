#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"

/// The spin wheel's keeper in the menu scene: it notes the last day the game was opened, and holds the first free
/// spin's unlock.
class SpinWheelController : public Component {
public:
    static constexpr int kFirstSpinUnlocked = 7;
    static constexpr float kFirstSpinShowDelay = 1.5f;

    static SpinWheelController* Instance();

    /// From the wheel's start level on, while a free spin is there and the first one has not been unlocked: marks it
    /// unlocked, opens the wheel shortly after and answers true.
    static bool CheckFirstSpinUnlock();
    /// The adverts' spins a day; kept for the day's count, which nothing reads.
    static int DailySpinOnAd();

    int dailySpinOnAd = 2;
    DateTime lastLogin;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
