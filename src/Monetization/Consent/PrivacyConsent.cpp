/*
 * Runs start-up consent as a chain of service callbacks: status update, form load, form shown,
 * purposes read. A failed step goes to GiveUp, which leaves the decision to the age panel at the
 * next OnUpdate. The roads can overlap, for instance when an answer comes after the time-out, so
 * every consent event passes through AnnounceOnce and only the first is raised. The flags are
 * shared between the callbacks and OnUpdate, which also counts the time-out.
 */
#include "Monetization/Consent/PrivacyConsent.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "Kit/Events/AppEvents.h"
#include "Kit/Utility/Utility.h"
#include "Monetization/Consent/ConsentPrefs.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Common/Logger.h"

// The listener ids are kept because UnregisterEvents needs them to remove exactly these listeners.
// Either button may be absent.
void PrivacyConsent::RegisterEvents() {
    if (btnContinue) _continueClick = btnContinue->onClick.AddListener(*this, [this] { ContinueClicked(); });
    if (btnPrivacy) _privacyClick = btnPrivacy->onClick.AddListener(*this, [this] { PrivacyPolicyClicked(); });
}

void PrivacyConsent::UnregisterEvents() {
    if (btnContinue) btnContinue->onClick.RemoveListener(_continueClick);
    if (btnPrivacy) btnPrivacy->onClick.RemoveListener(_privacyClick);
    _continueClick = _privacyClick = 0;
}

template <class F>
void PrivacyConsent::AnnounceOnce(const char* what, F raise) {
    if (_announced) {
        Logger::Log(fmt::format("{} after consent was announced: not announced again", what), logPrefix);
        return;
    }
    // Set before the event is raised, so a handler that leads back here cannot raise a second one.
    _announced = true;
    raise();
}

void PrivacyConsent::StartGDPRConsentInitialization() {
    showAgeConsent = false;
    isTimedOut = false;
    dialogueWasLoadedAndShown = false;
    // GiveUp comes after the resets above because it sets showAgeConsent again.
    if (!Utility::IsInternetAvailable()) return GiveUp();
    GetGDPRStatus();
}

void PrivacyConsent::GetGDPRStatus() {
    ConsentRequest request;
    if (testBuild) {
        std::string id = ConsentService::DeviceId();
        // The upper-case form of the device id is what the request lists as its test device.
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        request.debugGeography = DebugGeography::EEA;
        request.testDeviceHashedIds = {id};
    }
    ConsentService::RequestInfoUpdate(*this, request, [this](ConsentAnswer error) { OnConsentInfoUpdated(error); });
    if (!testBuild) Logger::Log("ConsentInformation.Update", logPrefix);
}

// A set error means failure and an empty one success, here and in the later callbacks. Success
// without an available form also ends at the age panel.
void PrivacyConsent::OnConsentInfoUpdated(ConsentAnswer error) {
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

void PrivacyConsent::LoadConsentForm() {
    Logger::Log("LoadConsentForm", logPrefix);
    ConsentService::LoadForm(*this, [this](std::shared_ptr<ConsentForm> form, ConsentAnswer error) {
        OnLoadConsentForm(std::move(form), error);
    });
}

void PrivacyConsent::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentAnswer error) {
    Logger::Log("OnLoadConsentForm", logPrefix);
    if (error) {
        GiveUp();
        Logger::Log("Error: " + error->message, logPrefix);
        return;
    }
    _consentForm = std::move(form);
    // Stops the time-out from here on, even if the form turns out not to be needed, so a player
    // reading the form is not cut off.
    isFormShow = true;
    if (ConsentService::Status() == ConsentStatus::Required) {
        Logger::Log("Consent Form Show", logPrefix);
        dialogueWasLoadedAndShown = true;
        _consentForm->Show(*this, [this](ConsentAnswer dismissed) { OnShowForm(dismissed); });
        return;
    }
    Logger::Log("Consent not required", logPrefix);
    dialogueWasLoadedAndShown = false;
    // With no form required, an age confirmation from before is enough to start the adverts.
    // Without one, the panel is requested through the flag and no status is settled yet.
    if (ConsentPrefs::AgeConsent() > 0) {
        SetConsentStatus(true);
    } else {
        showAgeConsent = true;
        ageConsentFlag = true;
    }
}

// The order matters less than it seems: SetConsentStatus only schedules the announcement for the
// next frame, so EvaluatePurposes still runs before it. Completing the form also counts as
// confirming the age panel, which then stays hidden in later runs.
void PrivacyConsent::OnShowForm(ConsentAnswer error) {
    if (error) {
        GiveUp();
        Logger::Log("Error: " + error->message, logPrefix);
        return;
    }
    SetConsentStatus(true);
    ConsentPrefs::SetAgeConsent(ConsentPrefs::kAgeConfirmed);
    Logger::Log(fmt::format("Consent Status: {}", EnumName(ConsentService::Status())), logPrefix);
    EvaluatePurposes();
}

void PrivacyConsent::EvaluatePurposes() {
    const auto evaluation = TcfPurposes::EvaluateStored(logPrefix);
    purposeConsentsDefault = evaluation.buffer;
    purposeOneString = evaluation.purposeOne;
    // A zero verdict does not overwrite an earlier one, while the two fields above are replaced
    // each time.
    if (evaluation.isPersonlized) isPersonlized = evaluation.isPersonlized;
}

// Both outcomes are recorded as settled, which stops the time-out; only a true state leads to
// OnInitAds.
void PrivacyConsent::SetConsentStatus(bool state) {
    ConsentPrefs::SetConsentGathered();
    _settled = true;
    if (state) Routines::Start(*this, InitAdsNextFrame());
}

Routine PrivacyConsent::InitAdsNextFrame() {
    // A frame's wait lets the purposes, read right after the form closes, be stored first.
    auto frame = NextFrame();
    co_await frame;
    // The preference is read inside the callback, after the wait, so it reflects what was stored
    // in the meantime.
    AnnounceOnce("A settled status", [] { EventManager::DoFireInitAds(ConsentPrefs::PersonalizedAds() > 0); });
}

// Settles without announcing anything. The panel check is left to OnUpdate, so callers may still
// log or return first.
void PrivacyConsent::GiveUp() {
    SetConsentStatus(false);
    showAgeConsent = true;
    ageConsentFlag = true;
}

void PrivacyConsent::OnUpdate() {
    // Cleared before the check so that one request gives one evaluation. It comes before the
    // time-out's early return, since GiveUp has already settled the status by then.
    if (ageConsentFlag) {
        ageConsentFlag = false;
        CheckIfAgeConsentRequired();
    }
    // Counted in every run until a status is settled: a service that stays silent in a later run must not hold the
    // loading screen either.
    if (_settled || isTimedOut || isFormShow) return;
    timeCounter += Time::Delta();
    // The counter adds up frame times: at the default 8 seconds and 0.5 seconds a frame, the
    // sixteenth counted frame gives up.
    if (timeCounter < timeOutTime) return;
    isTimedOut = true;
    GiveUp();
}

void PrivacyConsent::CheckIfAgeConsentRequired() {
    Logger::Log(fmt::format("CheckIfAgeConsentRequired: {}", showAgeConsent), logPrefix);
    // All three must hold: the panel was asked for, no confirmation is stored, and no event has
    // been raised this run. The last keeps a late failure from opening the panel after consent was
    // announced.
    const bool required = showAgeConsent && ConsentPrefs::AgeConsent() <= 0 && !_announced;
    Logger::Log(fmt::format("isRequired: {}", required), logPrefix);
    if (objConsent) objConsent->SetActive(required);
    if (!required) AnnounceOnce("An earlier confirmation", [] { EventManager::DoFireAlreadyHasConsent(); });
}

// The confirmation is stored before the event is raised, so a listener that reads AgeConsent
// already finds 7. The panel closes even if AnnounceOnce held the event back.
void PrivacyConsent::ContinueClicked() {
    ConsentPrefs::SetAgeConsent(ConsentPrefs::kAgeConfirmed);
    AnnounceOnce("The age panel's confirmation", [] { EventManager::DoFireConsentGathered(); });
    if (auto* canvas = node().Get<Canvas>()) canvas->SetEnabled(false);
    if (objConsent) objConsent->SetActive(false);
}

void PrivacyConsent::PrivacyPolicyClicked() { Device::OpenUrl(privacyLink); }
