/*
 * Runs the consent attempt as a chain of service callbacks: request an info update, load a form if
 * one is available, show it if consent is required, then read the stored purposes. Errors, a
 * missing form, no connection and a timeout leave the chain through GiveUp. Both ways end in
 * SetConsentStatus, which raises the ads event the first time only. OnUpdate runs a clock beside
 * the chain and stops counting once a form has loaded or a status is settled.
 */
#include "Scripts/Ads/GDPRConsent.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "Kit/Events/AppEvents.h"
#include "Kit/Utility/Utility.h"
#include "Monetization/Consent/ConsentPrefs.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Time.h"
#include "Platform/Services/AnalyticsServices.h"
#include "Scripts/Common/Logger.h"

void GDPRConsent::StartGDPRConsentInitialization() {
    // _announced is left as it is, so a repeated start can ask the service again without raising
    // the ads event twice.
    isTimedOut = false;
    dialogueWasLoadedAndShown = false;
    if (!Utility::IsInternetAvailable()) return GiveUp();
    GetGDPRStatus();
}

void GDPRConsent::GetGDPRStatus() {
    Logger::Log("Getting Status...", logPrefix);
    ConsentRequest request;
    if (testBuild) {
        std::string id = ConsentService::DeviceId();
        // Taking the character as unsigned char keeps std::toupper defined for bytes above 127,
        // which may be negative as plain char.
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        Logger::Log("Device ID: " + id, logPrefix);
        request.debugGeography = DebugGeography::EEA;
        request.testDeviceHashedIds = {id};
    }
    ConsentService::RequestInfoUpdate(*this, request, [this](ConsentAnswer error) { OnConsentInfoUpdated(error); });
    if (!testBuild) Logger::Log("Update", logPrefix);
}

void GDPRConsent::OnConsentInfoUpdated(ConsentAnswer error) {
    Logger::Log("OnConsentInfoUpdated", logPrefix);
    if (error) {
        GiveUp();
        Logger::Log("Error: " + error->message, logPrefix);
        return;
    }
    const bool available = ConsentService::IsConsentFormAvailable();
    Logger::Log(fmt::format("IsConsentFormAvailable {}", available), logPrefix);
    if (available)
        LoadConsentForm();
    else
        GiveUp();
}

void GDPRConsent::LoadConsentForm() {
    Logger::Log("LoadConsentForm", logPrefix);
    ConsentService::LoadForm(*this, [this](std::shared_ptr<ConsentForm> form, ConsentAnswer error) {
        OnLoadConsentForm(std::move(form), error);
    });
}

void GDPRConsent::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentAnswer error) {
    Logger::Log("OnLoadConsentForm", logPrefix);
    if (error) {
        GiveUp();
        Logger::Log("Error: " + error->message, logPrefix);
        return;
    }
    _consentForm = std::move(form);
    // Set on loading, before the form is shown: from here OnUpdate stops counting, so the player
    // may take as long as needed to read it.
    isFormShow = true;
    if (ConsentService::Status() == ConsentStatus::Required) {
        Logger::Log("Consent Form Show", logPrefix);
        dialogueWasLoadedAndShown = true;
        _consentForm->Show(*this, [this](ConsentAnswer dismissed) { OnShowForm(dismissed); });
        return;
    }
    Logger::Log("Consent not required", logPrefix);
    dialogueWasLoadedAndShown = false;
    SetConsentStatus(true);
}

void GDPRConsent::OnShowForm(ConsentAnswer error) {
    if (error) {
        GiveUp();
        Logger::Log("Error: " + error->message, logPrefix);
        return;
    }
    // The event goes out at once, so it carries the choice stored before this form; the purposes are read after.
    SetConsentStatus(true);
    Logger::Log(fmt::format("Consent Status: {}", EnumName(ConsentService::Status())), logPrefix);
    EvaluatePurposes();
}

void GDPRConsent::EvaluatePurposes() {
    const auto evaluation = TcfPurposes::EvaluateStored(logPrefix);
    purposeConsentsDefault = evaluation.buffer;
    purposeOneString = evaluation.purposeOne;
    // A zero result keeps the earlier value, while the two fields above are overwritten either
    // way.
    if (evaluation.isPersonlized) isPersonlized = evaluation.isPersonlized;
}

void GDPRConsent::SetConsentStatus(bool state) {
    Logger::Log(fmt::format("SetConsentStatus: {}", state), logPrefix);
    ConsentPrefs::SetConsentGathered();
    _settled = true;
    if (_announced) {
        Logger::Log("A later consent answer: not announced again", logPrefix);
        return;
    }
    // Set before the event goes out, so a listener that leads back here cannot raise it a second
    // time.
    _announced = true;
    EventManager::DoFireInitAds(ConsentPrefs::PersonalizedAds() > 0);
}

void GDPRConsent::OnUpdate() {
    // Counted in every run until a status is settled, so a silent service never holds the loading screen.
    if (_settled || isTimedOut || isFormShow) return;
    // With a limit of 8 and frames of 0.5 seconds, the 16th counted frame brings the clock to 8
    // and gives up.
    timeCounter += Time::Delta();
    if (timeCounter < timeOutTime) return;
    isTimedOut = true;
    GiveUp();
}

void GDPRConsent::TrackingAnswered() {
    // On a platform that asks for tracking permission, the answer is what starts the game analytics.
    GameAnalyticsService::Initialize();
    // Subscribing follows initialisation, and the event comes last, so its listeners run after
    // both calls.
    GameAnalyticsService::SubscribeToImpressions();
    EventManager::DoFireATTInitialized();
}
