/*
 * Builds named analytics events and hands them to the service, gated by one static readiness flag
 * that all instances share. LogEventFirebase queues its event while the flag is false; the level,
 * tutorial and advert events are dropped instead. The first-days methods also consult the counters
 * in UserData to decide whether there is anything to report.
 */
#include "Scripts/Ads/Helper/AnalyticsController.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

#include "Platform/Services/AnalyticsServices.h"
#include "Scripts/Ads/Helper/StringHelper.h"
#include "Scripts/Data/UserData.h"

namespace {

/// The retention day up to which the first-days events are reported: day 0 and day 1.
constexpr int kLastFirstDay = 1;

/// Sends where a failure of the service must not reach the caller.
void SendQuietly(std::string_view name, const AnalyticsParameters& parameters = {}) {
    // Catches exceptions of every type; an event that fails here is lost, as nothing queues it
    // again.
    try {
        FirebaseService::LogEvent(name, parameters);
    } catch (...) {
    }
}

AnalyticsParameters Level(int level) { return {{"level", std::to_string(level)}}; }

}  // namespace

void AnalyticsController::SetFirebaseInitialized(bool value) {
    m_firebaseInitialized = value;
    if (!value) return;
    // Taken out first: a waiting event that queues another finds the flag already set and sends at once.
    auto waiting = std::move(onFinishFirebaseInit);
    // A moved-from vector is valid but not guaranteed to be empty, so it is cleared explicitly.
    onFinishFirebaseInit.clear();
    for (auto& send : waiting) send();
}

void AnalyticsController::LogEventFirebase(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (firebaseInitialized()) {
        SendQuietly(eventName, parameters);
        return;
    }
    // The name is copied into a string because the text behind the view may be gone by the time
    // the queue is sent.
    onFinishFirebaseInit.push_back([name = std::string(eventName), parameters] { SendQuietly(name, parameters); });
}

void AnalyticsController::SetUserProperties() {
    if (!firebaseInitialized()) return;
    FirebaseService::SetUserProperty(StringHelper::RETENTION_D, std::to_string(UserData::RetentionD()));
    FirebaseService::SetUserProperty(StringHelper::DAYS_PLAYED, std::to_string(UserData::DaysPlayed()));
    FirebaseService::SetUserProperty(StringHelper::PAYING_TYPE, std::to_string(UserData::PayingType()));
    FirebaseService::SetUserProperty(StringHelper::LEVEL, std::to_string(UserData::CurrentLevel()));
}

void AnalyticsController::LogStartLevel(int level) {
    if (firebaseInitialized()) SendQuietly("level_start", Level(level));
}

void AnalyticsController::LogLevelComplet(int level, float) {
    if (firebaseInitialized()) SendQuietly("level_complete", Level(level));
}

void AnalyticsController::LogLevelFail(int level) {
    if (firebaseInitialized()) FirebaseService::LogEvent("level_fail", Level(level));
}

void AnalyticsController::LogInterShow(std::string_view) {
    if (firebaseInitialized()) SendQuietly("ad_inter_show");
}

void AnalyticsController::LogTutLevelStart(int level) {
    if (firebaseInitialized()) SendQuietly(fmt::format("tutorial_start_{}", level));
}

void AnalyticsController::LogTutLevelEnd(int level) {
    if (firebaseInitialized()) SendQuietly(fmt::format("tutorial_end_{}", level));
}

void AnalyticsController::LogRevenueDay01(float revenue) {
    if (UserData::RetentionD() > kLastFirstDay) return;
    const float sum = UserData::RevenueD0_D1() + revenue;
    // Stored before the checks below, so revenue adds up even when no event results.
    UserData::SetRevenueD0_D1(sum);
    // Cuts to whole cents: a sum of 0.257 gives 25, and a further 0.002 gives 25 again, which is
    // not reported twice. A jump skips the cents between: from 0.035 to 0.075 reports 7 without 4,
    // 5 or 6.
    const int cents = int(std::trunc(double(sum) * 100));
    if (cents < kFirstReportedCent || cents > kLastReportedCent || cents == UserData::PreviousRevenueD0_D1()) return;
    UserData::SetPreviousRevenueD0_D1(cents);
    if (firebaseInitialized()) SendQuietly(fmt::format("RevD0_{}_Cents", cents));
}

void AnalyticsController::LogDisplayedInterstitialDay01() {
    if (UserData::RetentionD() > kLastFirstDay) return;
    // The count is only read here, so the event reflects whatever UserData already holds.
    const int shown = UserData::NumberOfDisplayedInterstitialD0_D1();
    if (shown < kFewestInterstitials || shown > kMostInterstitials || !firebaseInitialized()) return;
    SendQuietly(fmt::format("D0+D1_{}_Interstitals", shown));
}
