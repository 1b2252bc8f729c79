#pragma once

// Builds the advert facade over its two networks and the stand-in SDKs, with the stand-ins' settings and the free
// memory each test asks for, and runs the stepped clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Kit/Events/AppEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Monetization/Ads/AdConsent.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Ads/AdsManagerTemplate.h"
#include "Monetization/Ads/AdsReports.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/AdvertSdkStandIn.h"
#include "Platform/Services/Device.h"
#include "Platform/Services/StandIns.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/UserData.h"

namespace ads_test {

inline constexpr double kFrame = 1.0 / 60;
/// Free memory that starts both networks, and memory that leaves the direct network alone.
inline constexpr long kPlentyKb = 2L * 1024 * 1024;
inline constexpr long kDirectOnlyKb = 300L * 1024;

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetRoots(Assets::DefaultRoot(""), folder.Path() / "assets");
        Assets::SetDataFolder(folder.Path() / "data");
        std::filesystem::create_directories(folder.Path() / "data");
        Tween::Install();
        Device::SetOnline(true);
        AdsReports::sink = [this](const AdsReport& report) { reports.push_back(report); };
        UserData::SetCurrentLevel(10);
        Preferences::SetInt(AdConsent::kGatheredKey, 1);
        Preferences::SetInt(AdConsent::kPersonalizedKey, 1);
    }
    void TearDown() override {
        AdsReports::sink = nullptr;
        Engine::Reset();
    }

    /// Writes the stand-ins' settings: `adverts` over the shipped advert section, and the device's free memory.
    void Settings(nlohmann::json adverts, long freeMemoryKb = kPlentyKb) {
        std::filesystem::create_directories(folder.Path() / "assets/Services");
        nlohmann::json all = nlohmann::json::parse(*Assets::ReadText(StandIns::kFile));
        all["adverts"].merge_patch(adverts);
        all["device"]["freeMemoryKb"] = freeMemoryKb;
        TempFolder::WriteFile(folder.Path() / "assets/Services/stand_ins.json", all.dump());
        StandIns::Reload();
        AdvertSdk::Set("direct", nullptr);  // fresh stand-ins read the new settings
        AdvertSdk::Set("mediation", nullptr);
    }

    /// The facade, started as after consent, with every network's first loads answered.
    AdsManager& Started(nlohmann::json adverts = nlohmann::json::object(), long freeMemoryKb = kPlentyKb) {
        Settings(std::move(adverts), freeMemoryKb);
        ads = &CreateAdsManager();
        EventManager::DoFireConsentGathered();
        Run(5);
        return *ads;
    }

    void Run(double seconds) {
        for (int frames = int(std::lround(seconds / kFrame)); frames > 0; --frames) Engine::Step(kFrame);
    }

    int Count(AdsReportKind kind) const {
        return int(
            std::count_if(reports.begin(), reports.end(), [kind](const AdsReport& r) { return r.kind == kind; }));
    }
    static AdvertSdkStandIn& Sdk(std::string_view network) {
        return static_cast<AdvertSdkStandIn&>(AdvertSdk::For(network));
    }

    TempFolder folder;
    AdsManager* ads = nullptr;
    std::vector<AdsReport> reports;
};

}  // namespace ads_test
