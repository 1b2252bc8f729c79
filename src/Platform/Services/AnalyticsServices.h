#pragma once

// The analytics and attribution services the game reports to, each as the few calls the game makes of it. Here
// every call is answered by a stand-in that writes it to the analytics journal (AnalyticsJournal.h), under the
// service's name; the stand-ins' settings are the "analytics" section of the stand-ins' file.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Services/AnalyticsParameters.h"

/// The game-analytics service: design events, progression and advert events.
namespace GameAnalyticsService {
enum class Progression { Start, Complete, Fail };
enum class AdAction { Request, Loaded, Show, FailedShow };
enum class AdType { RewardedVideo, Interstitial, Banner };

void Initialize();
void DesignEvent(std::string_view name);
void ProgressionEvent(Progression status, std::string_view part);
void ProgressionEvent(Progression status, std::string_view part1, std::string_view part2, int score);
void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement);
/// Lets the service hear the mediation network's impression revenue.
void SubscribeToImpressions();
}  // namespace GameAnalyticsService

/// The behaviour-analytics service: custom events, progression, advert tracking and user attributes.
namespace ByteBrewService {
enum class Progression { Started, Completed, Failed };
enum class AdType { Interstitial, Reward };

void Initialize();
/// The SDK has finished starting (the stand-in: from the moment it was asked to start).
bool IsInitialized();
void CustomEvent(std::string_view name);
void CustomEvent(std::string_view name, const AnalyticsParameters& parameters);
void ProgressionEvent(Progression status, std::string_view environment, std::string_view stage);
void TrackAdEvent(AdType type, std::string_view location, std::string_view adId);
void SetUserAttribute(std::string_view key, int value);
void SetUserAttribute(std::string_view key, std::string_view value);
}  // namespace ByteBrewService

/// The app-analytics service: named events with parameters.
namespace FirebaseService {
/// The service's own names for an event's value and currency.
inline constexpr std::string_view kParameterValue = "value";
inline constexpr std::string_view kParameterCurrency = "currency";

void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});
/// Sets a property that the service keeps on the player and adds to every later event; a second set replaces it.
void SetUserProperty(std::string_view name, std::string_view value);
}  // namespace FirebaseService

/// The social network's app events; they are dropped until its SDK has started.
namespace FacebookService {
bool IsInitialized();
/// Starts the SDK; `completed` runs on the main loop once it has.
void Init(std::function<void()> completed);
void ActivateApp();
void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParameters& parameters = {});
}  // namespace FacebookService

/// The attribution service: events by token with callback parameters, and advert revenue.
namespace AdjustService {
void TrackEvent(std::string_view token, const AnalyticsParameters& callbackParameters);
void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency, std::string_view network = {},
                    std::string_view adUnit = {});
}  // namespace AdjustService

/// The second app-analytics service: named events with a parameter map, and custom JSON events.
namespace AppMetricaService {
void ReportEvent(std::string_view name, const AnalyticsParameters& parameters);
void ReportEvent(std::string_view name, std::string_view json);
}  // namespace AppMetricaService

/// Forgets the stand-ins' state (the started SDKs), for tests.
void ResetAnalyticsServices();
