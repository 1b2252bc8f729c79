/*
 * Answers the consent calls from settings read anew for each request, while the results live in
 * one process-wide state and in the preferences. An update decides the status and whether a form
 * is on offer; the form is then loaded, and showing it ends in Store, which writes the purposes
 * and marks consent as obtained. Those written purposes let a later update report Obtained instead
 * of Required. A setting can make one of the three steps fail, and a failed step leaves state and
 * preferences as they were.
 */
#include "Platform/Services/ConsentService.h"

#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/StandIns.h"
#include "Platform/Storage/Preferences.h"

namespace {

/// The step that the stand-in fails, when asked to.
enum class ConsentFault { None, Update, Load, Show };
// The names stand in the enum's order, so a new step needs its name at the same position.
constexpr std::string_view kConsentFaultNames[] = {"None", "Update", "Load", "Show"};
constexpr std::span<const std::string_view> EnumNames(ConsentFault) { return kConsentFaultNames; }

struct ConsentStandIn {
    bool required = false;
    std::string answer;
    float answerSeconds = 0.2f;
    bool silent = false;
    ConsentFault error = ConsentFault::None;
    bool formAvailable = true;
    /// The identifier the service reports for this device.
    std::string deviceId = "0000-TEST-DEVICE";
    NAMED_FIELDS(ConsentStandIn, required, answer, answerSeconds, silent, error, formAvailable, deviceId)
};

// Returns a new copy on each call, so a delayed answer works with the settings as they were when
// the request was made.
ConsentStandIn Settings() {
    ConsentStandIn settings;
    StandIns::Read("consent", settings);
    return settings;
}

// Until an update succeeds, the status is Unknown and no form is on offer.
struct ServiceState {
    ConsentStatus status = ConsentStatus::Unknown;
    bool formAvailable = false;
    ConsentService::FormScreen screen;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

ConsentError Failure(std::string_view step) {
    return {fmt::format("the consent service failed to {} (stand-in setting)", step)};
}

/// What the player chose, as the purposes the form stores.
void Store(std::string_view purposes) {
    Preferences::SetString(ConsentService::kPurposeConsentsKey, purposes);
    Preferences::SetInt(ConsentService::kGdprAppliesKey, 1);
    State().status = ConsentStatus::Obtained;
}

// "accept" and "refuse" become the full texts of ones or zeros; other text passes through
// unchecked, so "1100101011" is stored exactly as written.
std::string PurposesOf(std::string_view answer) {
    if (answer == "accept") return std::string(ConsentService::kAcceptAll);
    if (answer == "refuse") return std::string(ConsentService::kRefuseAll);
    return std::string(answer);
}

}  // namespace

void ConsentService::RequestInfoUpdate(const Tracked& caller, ConsentRequest, std::function<void(ConsentAnswer)> done) {
    const auto settings = Settings();
    // On this path `done` is never called and the status stays as it was, so the caller sees
    // neither success nor failure.
    if (settings.silent) return;
    StandIns::AnswerLater(caller, settings.answerSeconds, [settings, done = std::move(done)] {
        if (settings.error == ConsentFault::Update) return done(Failure("update the consent information"));
        auto& state = State();
        // Set whether or not consent is required, so an available form does not by itself mean
        // that the player must see it; Status tells that.
        state.formAvailable = settings.formAvailable;
        if (!settings.required) {
            state.status = ConsentStatus::NotRequired;
            Preferences::SetInt(kGdprAppliesKey, 0);
        } else {
            // Only the key's presence counts: a stored refusal is an answer too, and gives
            // Obtained just as an acceptance does.
            state.status = Preferences::HasKey(kPurposeConsentsKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
        done(std::nullopt);
    });
}

bool ConsentService::IsConsentFormAvailable() { return State().formAvailable; }

void ConsentService::LoadForm(const Tracked& caller,
                              std::function<void(std::shared_ptr<ConsentForm>, ConsentAnswer)> done) {
    const auto settings = Settings();
    StandIns::AnswerLater(caller, settings.answerSeconds, [settings, done = std::move(done)] {
        // The callback gets either a form and no error, or a null form and an error.
        if (settings.error == ConsentFault::Load) return done(nullptr, Failure("load the consent form"));
        done(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

// The cases are tried in order: a configured failure wins over a configured answer, and the
// player's screen is used only when neither is set.
void ConsentForm::Show(const Tracked& caller, std::function<void(ConsentAnswer)> dismissed) {
    const auto settings = Settings();
    if (settings.error == ConsentFault::Show) {
        StandIns::AnswerLater(caller, settings.answerSeconds,
                              [dismissed = std::move(dismissed)] { dismissed(Failure("show the consent form")); });
        return;
    }
    if (!settings.answer.empty()) {
        StandIns::AnswerLater(caller, settings.answerSeconds,
                              [purposes = PurposesOf(settings.answer), dismissed = std::move(dismissed)] {
                                  // Stored before the callback runs, so `dismissed` already finds
                                  // the new status and purposes.
                                  Store(purposes);
                                  dismissed(std::nullopt);
                              });
        return;
    }
    const auto& screen = State().screen;
    if (!screen) {
        Log::Warning("Consent form: no screen to show it on, and no answer in the stand-in's settings");
        return;
    }
    // The player may answer long after this call returns, so the lambda holds only a weak token.
    // If the caller has gone by then, the choice is still stored and just the callback is skipped.
    std::weak_ptr<void> alive = caller.Token();
    screen([alive, dismissed = std::move(dismissed)](std::string purposes) {
        Store(purposes);
        if (!alive.expired()) dismissed(std::nullopt);
    });
}

ConsentStatus ConsentService::Status() { return State().status; }

std::string ConsentService::StoredText(std::string_view key) { return Preferences::GetString(key, ""); }

int ConsentService::StoredInt(std::string_view key) { return Preferences::GetInt(key, 0); }

std::string ConsentService::DeviceId() { return Settings().deviceId; }

void ConsentService::SetFormScreen(FormScreen screen) { State().screen = std::move(screen); }
