#include "App/LoadingScene.h"

#include <string>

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

}  // namespace

void BuildLoadingScene(Scene& scene) {
    const StartupSettings settings = ReadSettings();
    BuildGameLoadingLayout(scene.Create("GameLoading"));
    scene.Create("LoadingController").Add<LoadingController>();
    auto& consent = BuildPrivacyConsentLayout(scene.Create("PrivacyConsent"), settings.privacyPolicyUrl);
    consent.testBuild = settings.consentTestBuild;
}
