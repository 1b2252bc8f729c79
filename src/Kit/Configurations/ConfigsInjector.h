#pragma once

#include <string>
#include <string_view>

#include "Kit/Configurations/DataAssets.h"
#include "Platform/Scene/Component.h"

/// Fills Configs when it is created. The first scene holds one, made before any reader of the configuration.
class ConfigsInjector : public Component {
public:
    /// Sets every field of Configs to its asset. Loading again gives the same shared instances, values written into
    /// them included.
    static void LoadConfigs();

    /// The configuration asset of type T named `assetName`, from the resource folder "Configs".
    template <class T>
    static T* GetConfigAsset(std::string_view assetName) {
        return &DataAssets::Get<T>(std::string(kFolder) + std::string(assetName));
    }

    static constexpr std::string_view kFolder = "Configs/";

protected:
    void OnCreate() override { LoadConfigs(); }
};
