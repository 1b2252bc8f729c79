#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Services/AnalyticsParameters.h"

/// The kit's front to the app-analytics service: level, tutorial and first-days events. The game reports through
/// AnalyticsManager instead; nothing in it sets the readiness flag, so here every send waits or does nothing, and
/// the only step that runs is the user properties at quit, which do nothing either.
///
/// Sends happen only while `firebaseInitialized` is true. A failure of the service is swallowed, except in
/// LogLevelFail and SetUserProperties, which let it reach their caller.
class AnalyticsController : public Component {
public:
    /// Whether the analytics service is ready.
    static bool firebaseInitialized() { return m_firebaseInitialized; }
    /// Setting it true also sends every event that waited for it, once, in the order they came, and forgets them.
    static void SetFirebaseInitialized(bool value);

    /// Sends the event now when ready, else keeps it until readiness.
    static void LogEventFirebase(std::string_view eventName, const AnalyticsParameters& parameters = {});
    /// The player's properties: "retent_type" from the retention day and then again from the paying type (the
    /// second replaces the first), "days_played" and "level".
    static void SetUserProperties();

    void LogStartLevel(int level);
    /// `timePlayLevel` is not reported.
    void LogLevelComplet(int level, float timePlayLevel);
    void LogLevelFail(int level);
    void LogInterShow(std::string_view actionWatchLog);
    void LogTutLevelStart(int level);
    void LogTutLevelEnd(int level);
    /// On the first two days: adds `revenue` to the day's sum, and reports it once per whole cent from 1 to 60.
    void LogRevenueDay01(float revenue);
    /// On the first two days, with 3 to 30 interstitials seen, reports that count.
    void LogDisplayedInterstitialDay01();

    // Advert steps the kit once reported; they report nothing now.
    void LogWatchVideo() {}
    void LogWatchInter() {}
    void LogRequestVideoReward() {}
    void LogVideoRewardEligible() {}
    void LogClickToVideoReward() {}
    void LogVideoRewardShow() {}
    void LogVideoRewardLoadFail() {}
    void LogVideoRewardShowDone() {}
    void LogInterLoadFail() {}
    void LogInterLoad() {}
    void LoadInterEligible() {}
    void LogInterClick() {}
    void LogInterReady() {}
    void LogVideoRewardReady() {}

    /// Cents of revenue that make a first-days event.
    static constexpr int kFirstReportedCent = 1;
    static constexpr int kLastReportedCent = 60;
    /// Interstitial counts that make a first-days event.
    static constexpr int kFewestInterstitials = 3;
    static constexpr int kMostInterstitials = 30;

protected:
    void OnQuit() override { SetUserProperties(); }

private:
    static inline bool m_firebaseInitialized = false;
    /// Events waiting for readiness.
    static inline std::vector<std::function<void()>> onFinishFirebaseInit;
};
