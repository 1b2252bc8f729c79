#pragma once

#include <memory>
#include <string>

#include "Monetization/Consent/TcfPurposes.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/ConsentService.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/Common/LogPrefix.h"

class Button;
class Node;

/// Start-up's privacy consent, with the age panel: asks the consent service whether a form is needed, shows it when
/// it is, reads the purposes the player chose, and raises one consent event on the hub, once a run:
///   - OnInitAds(personalised) one frame after a settled answer;
///   - OnConsentGathered when the player confirms the age panel;
///   - OnAlreadyHasConsent when the panel was confirmed in an earlier run.
/// Offline, on a service error, with no form, or after 8 s without an answer it gives up: the age panel decides
/// then. A late answer after that goes on quietly, since the loading screen and the adverts must hear only one.
class PrivacyConsent : public Component {
public:
    static constexpr float kTimeOutSeconds = 8.0f;

    /// Ask the service for test answers, as from the European area.
    bool testBuild = false;
    float timeOutTime = kTimeOutSeconds;
    float timeCounter = 0;
    /// A form has been loaded: the time-out stops.
    bool isFormShow = false;
    bool isTimedOut = false;
    bool dialogueWasLoadedAndShown = false;
    LogPrefix logPrefix = LogPrefix::GDPR;
    /// The last evaluation's copy of the purposes, its first place, and its verdict.
    std::string purposeConsentsDefault = std::string(TcfPurposes::kBufferLength, '0');
    char purposeOneString = 0;
    char isPersonlized = 0;
    /// The age panel may be shown.
    bool showAgeConsent = false;
    /// The panel's confirm and privacy-policy buttons, and the panel.
    Handle<Button> btnContinue;
    Handle<Button> btnPrivacy;
    Handle<Node> objConsent;
    /// The privacy-policy page.
    std::string privacyLink;
    /// Evaluate the age panel at the next frame.
    bool ageConsentFlag = false;

    /// The start road: gives up offline, else asks the service.
    void StartGDPRConsentInitialization();
    void CheckGDPRConsent() { StartGDPRConsentInitialization(); }
    /// Asks the service whether consent is needed.
    void GetGDPRStatus();
    void OnConsentInfoUpdated(ConsentAnswer error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentAnswer error);
    void OnShowForm(ConsentAnswer error);
    /// Marks consent as settled; a positive status announces OnInitAds one frame later, after the purposes are read.
    void SetConsentStatus(bool state);
    /// Shows the age panel when it has never been confirmed, else announces OnAlreadyHasConsent.
    void CheckIfAgeConsentRequired();
    /// The panel's confirm: stores it and announces OnConsentGathered.
    void ContinueClicked();
    /// Opens the privacy-policy page.
    void PrivacyPolicyClicked();
    /// Reads the purposes the form stored.
    void EvaluatePurposes();
    /// Whether a consent event has been raised this run.
    bool HasAnnounced() const { return _announced; }

protected:
    void OnStart() override { StartGDPRConsentInitialization(); }
    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override { UnregisterEvents(); }
    void OnUpdate() override;

private:
    void RegisterEvents();
    void UnregisterEvents();
    void GiveUp();
    Routine InitAdsNextFrame();
    /// Runs `raise` unless a consent event was raised already this run.
    template <class F>
    void AnnounceOnce(const char* what, F raise);

    std::shared_ptr<ConsentForm> _consentForm;
    bool _announced = false;
    /// A status was settled in this run: the time-out stops.
    bool _settled = false;
    ListenerId _continueClick = 0, _privacyClick = 0;
};
