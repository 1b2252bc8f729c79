/*
 * Keeps the live controller for static calls, notes the day of play in the preferences and opens
 * the wheel for the first time. The unlock check also works while no controller is alive.
 */
#include "Features/SpinWheel/SpinWheelController.h"

#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {
Handle<SpinWheelController> instance;
}  // namespace

SpinWheelController* SpinWheelController::Instance() { return instance.Get(); }

int SpinWheelController::DailySpinOnAd() { return instance ? instance->dailySpinOnAd : 2; }

void SpinWheelController::OnCreate() {
    instance = this;
    const auto stored = InvariantText::ToDate(Preferences::GetString(Constants::SPIN_WHEEL_PREF_KEY));
    lastLogin = stored.value_or(Time::Wall().AddDays(-1));
    const DateTime now = Time::Wall();
    // Dates are compared without their time, so 23:50 followed by 00:10 counts as a new day. A
    // missing date was read as yesterday and is therefore stored at once.
    if ((now.Date().ticks - lastLogin.Date().ticks) / DateTime::kTicksPerDay >= 1) {
        lastLogin = now;
        Preferences::SetString(Constants::SPIN_WHEEL_PREF_KEY, InvariantText::FromDate(now));
    }
}

void SpinWheelController::OnDestroy() {
    // A newer controller may already hold the handle, which must then stay.
    if (instance.Get() == this) instance = nullptr;
}

bool SpinWheelController::CheckFirstSpinUnlock() {
    const int start = RemoteConfig::spinWheelStartLevel;
    if (start < 0 || UserData::CurrentLevel() < start || GlobalPrefs::SpinWheels() <= 0 ||
        Preferences::GetInt(Constants::FIRST_SPIN_UNLOCKED_KEY) > 0)
        return false;
    // Stored before the view opens, so a second call during the delay answers false.
    Preferences::SetInt(Constants::FIRST_SPIN_UNLOCKED_KEY, kFirstSpinUnlocked);
    SpinWheelController* owner = Instance();
    auto show = [] { EventManager::DoFireShowViewEvent({Views::SpinWheel}); };
    if (owner)
        Routines::After(*owner, kFirstSpinShowDelay, show, true);
    else
        show();
    return true;
}
