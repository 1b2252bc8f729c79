#include "Monetization/Analytics/InternetConnectivityChecker.h"

#include "Kit/Utility/Utility.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/WebProbe.h"

namespace {
constexpr float kProbeSeconds = 1;
}  // namespace

void InternetConnectivityChecker::CheckInternet() {
    WebProbe::Get(*this, address, [](bool reached) { Utility::SetIsInternetConnected(reached); });
}

// The first repeat runs at once, beside the one made on waking.
void InternetConnectivityChecker::OnStart() {
    Routines::Every(
        *this, 0, kProbeSeconds, [this] { CheckInternet(); }, true);
}
