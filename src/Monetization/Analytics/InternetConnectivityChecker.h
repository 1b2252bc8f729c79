#pragma once

#include <string>

#include "Platform/Scene/Component.h"

/// Probes a public web address once when it wakes and every second after it starts, and keeps the kit's
/// connectivity flag up to date. The advert gates ask the device's own reachability instead.
class InternetConnectivityChecker : public Component {
public:
    /// The address probed: a setting.
    std::string address = "https://connectivity.example.com/generate_204";

    /// One probe: the flag follows its answer.
    void CheckInternet();

protected:
    void OnCreate() override { CheckInternet(); }
    void OnStart() override;
};
