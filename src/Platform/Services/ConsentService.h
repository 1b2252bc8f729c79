#pragma once

// The privacy-consent service: asked at each start whether this player must be shown a consent form, it loads and
// shows the form, and stores what the player chose as the consent framework's keys ("IABTCF_PurposeConsents", a
// text of "0" and "1" by purpose, and "IABTCF_gdprApplies"). Every answer comes later, on the main loop, and every
// request is answered once.
//
// Here a local stand-in answers, as the "consent" section of stand_ins.json says:
//
//     "consent": {"required": false, "answer": "", "answerSeconds": 0.2, "silent": false, "error": "None",
//                 "formAvailable": true}
//
// "required" asks for the form until the player has answered it once; "answer" answers the form without a player
// ("accept", "refuse", or a purpose text such as "1100101011"), empty leaves it to the player on the form screen;
// "silent" never answers the update; "error" fails one step (Update, Load or Show).

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Handle.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
inline constexpr std::string_view kConsentStatusNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
constexpr std::span<const std::string_view> EnumNames(ConsentStatus) { return kConsentStatusNames; }

/// Where the service pretends the device is, for test builds.
enum class DebugGeography { Disabled, EEA, NotEEA };
inline constexpr std::string_view kDebugGeographyNames[] = {"Disabled", "EEA", "NotEEA"};
constexpr std::span<const std::string_view> EnumNames(DebugGeography) { return kDebugGeographyNames; }

/// Why a step failed.
struct ConsentError {
    std::string message;
};
using ConsentAnswer = std::optional<ConsentError>;

/// What an update asks about.
struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

/// A loaded consent form.
class ConsentForm {
public:
    /// Shows the form; answers when the player has dismissed it.
    void Show(const Tracked& caller, std::function<void(ConsentAnswer)> dismissed);
};

class ConsentService {
public:
    /// The purpose texts that the form stores for a full yes and a full no.
    static constexpr std::string_view kAcceptAll = "11111111111";
    static constexpr std::string_view kRefuseAll = "00000000000";
    static constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr std::string_view kGdprAppliesKey = "IABTCF_gdprApplies";

    /// Asks whether consent is needed; `caller` owns the answer.
    static void RequestInfoUpdate(const Tracked& caller, ConsentRequest request,
                                  std::function<void(ConsentAnswer)> done);
    /// Whether a form can be loaded, after an update.
    static bool IsConsentFormAvailable();
    /// Loads the form.
    static void LoadForm(const Tracked& caller, std::function<void(std::shared_ptr<ConsentForm>, ConsentAnswer)> done);
    static ConsentStatus Status();
    /// A text and a number of the service's stored keys; empty and 0 when absent.
    static std::string StoredText(std::string_view key);
    static int StoredInt(std::string_view key);
    /// The device's identifier as the service knows it.
    static std::string DeviceId();

    /// What shows the form to a player: it calls `answered` with the purpose text the player chose.
    using FormScreen = std::function<void(std::function<void(std::string purposes)> answered)>;
    /// The game's screen for the stand-in's form; without one, a form that no setting answers stays open.
    static void SetFormScreen(FormScreen screen);
};
