#pragma once

#include <memory>
#include <string>

#include "Monetization/Consent/TcfPurposes.h"
#include "Platform/Scene/Component.h"
#include "Platform/Services/ConsentService.h"
#include "Scripts/Common/LogPrefix.h"

/// The game's own consent step, without an age panel: asks the consent service, shows its form when required, reads
/// the purposes the player chose, and raises OnInitAds at once on every outcome, settled or given up, once a run.
/// The loading scene holds either this or PrivacyConsent; both feed the same hub events.
class GDPRConsent : public Component {
public:
    static constexpr float kTimeOutSeconds = 8.0f;

    bool testBuild = false;
    bool isTimedOut = false;
    bool dialogueWasLoadedAndShown = false;
    std::string purposeConsentsDefault = std::string(TcfPurposes::kBufferLength, '0');
    char purposeOneString = 0;
    char isPersonlized = 0;
    float timeOutTime = kTimeOutSeconds;
    float timeCounter = 0;
    LogPrefix logPrefix = LogPrefix::GDPR;
    bool isFormShow = false;

    /// The start road: gives up offline, else asks the service.
    void StartGDPRConsentInitialization();
    void CheckGDPRConsent() { StartGDPRConsentInitialization(); }
    void GetGDPRStatus();
    void OnConsentInfoUpdated(ConsentAnswer error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentAnswer error);
    void OnShowForm(ConsentAnswer error);
    /// Marks consent as settled and raises OnInitAds with the stored personalisation, whatever `state` is.
    void SetConsentStatus(bool state);
    void EvaluatePurposes();
    /// Answers of another platform's tracking prompt, which this one never shows: each announces OnATTInitialized.
    void OnAuthorizationNotDetermined() { TrackingAnswered(); }
    void OnAuthorizationRestricted() { TrackingAnswered(); }
    void OnAuthorizationDenied() { TrackingAnswered(); }
    void OnAuthorizationAuthorized() { TrackingAnswered(); }
    /// Whether OnInitAds has been raised this run.
    bool HasAnnounced() const { return _announced; }

protected:
    void OnStart() override { StartGDPRConsentInitialization(); }
    void OnUpdate() override;

private:
    void GiveUp() { SetConsentStatus(false); }
    void TrackingAnswered();

    std::shared_ptr<ConsentForm> _consentForm;
    bool _announced = false;
    bool _settled = false;
};
