#include "App/LoadingScene.h"

#include <string>

#include "Content/Audio/SoundLibrary.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Ads/AdsManagerTemplate.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Monetization/Analytics/AnalyticsSinks.h"
#include "Monetization/Analytics/InAppReviewManager.h"
#include "Monetization/Analytics/InternetConnectivityChecker.h"
#include "Monetization/Analytics/WendrelTracking.h"
#include "Monetization/Consent/PrivacyConsent.h"
#include "Monetization/Consent/PrivacyConsentLayout.h"
#include "Platform/Core/Data.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Loading/GameLoadingLayout.h"
#include "Scripts/Loading/LoadingController.h"

namespace {

/// The start-up's settings that differ between builds: the privacy-policy page and the consent test mode.
struct StartupSettings {
    std::string privacyPolicyUrl;
    bool consentTestBuild = false;
    NAMED_FIELDS(StartupSettings, privacyPolicyUrl, consentTestBuild)
};

StartupSettings ReadSettings() {
    StartupSettings settings;
    const DataDocument document = DataDocument::LoadAsset("Configs/StartupSettings.json");
    if (document.IsValid()) ReadData(document.Root(), settings);
    document.ReportFaults();
    return settings;
}

/// The analytics and its companions, made in the first scene and kept for the whole run: the fan-out starts the
/// services as it wakes, before start-up has anything to report.
void BuildAnalytics(Scene& scene) {
    Node& analytics = scene.Create("AnalyticsManager");
    analytics.Add<AnalyticsManager>();
    analytics.Add<FacebookObject>();
    analytics.Add<CurrencyTrackingController>();
    analytics.Add<InAppReviewManager>();
    analytics.Add<InternetConnectivityChecker>();
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
    static bool analyticsMade = false;
    if (!analyticsMade) BuildAnalytics(scene), analyticsMade = true;
    // The advert facade listens for consent, which this scene gathers.
    if (!AdsManager::Instance()) CreateAdsManager();
    const StartupSettings settings = ReadSettings();
    // Made while the player reads the consent and the loading bar fills, not in the frame the home screen opens.
    SoundLibrary::PrepareMusic();
    BuildGameLoadingLayout(scene.Create("GameLoading"));
    scene.Create("LoadingController").Add<LoadingController>();
    auto& consent = BuildPrivacyConsentLayout(scene.Create("PrivacyConsent"), settings.privacyPolicyUrl);
    consent.testBuild = settings.consentTestBuild;
}
