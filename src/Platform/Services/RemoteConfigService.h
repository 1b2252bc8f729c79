#pragma once

// The remote-configuration service: the game registers its defaults, fetches the values the service holds for this
// player, activates them and reads them by key. Every step answers later, on the main loop; here a local stand-in
// answers, serving assets/Services/remote_config.json (a flat object of key and value) and behaving as the
// "remoteConfig" section of stand_ins.json says:
//
//     "remoteConfig": {"dependencies": "Available", "answerSeconds": 0.1, "silent": false,
//                      "fetchSeconds": 0.3, "fetch": "Success", "failureReason": "Error"}
//
// "silent" never accepts the defaults; "fetch" is how the last fetch ends (Success, Failure, Pending); a fetch that
// takes longer than the fetch time-out (or a negative "fetchSeconds") fails with Error when the time-out is up.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Time.h"

/// Whether the service's parts are in place on the device.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
inline constexpr std::string_view kDependencyStatusNames[] = {"Available", "UnavailableDisabled", "UnavailableMissing",
                                                              "UnavailableOther"};
constexpr std::span<const std::string_view> EnumNames(DependencyStatus) { return kDependencyStatusNames; }

/// How a fetch's task ended.
enum class FetchTaskEnd { Completed, Faulted, Canceled };
inline constexpr std::string_view kFetchTaskEndNames[] = {"Completed", "Faulted", "Canceled"};
constexpr std::span<const std::string_view> EnumNames(FetchTaskEnd) { return kFetchTaskEndNames; }

/// What the service says of its last fetch.
enum class LastFetchStatus { Success, Failure, Pending };
inline constexpr std::string_view kLastFetchStatusNames[] = {"Success", "Failure", "Pending"};
constexpr std::span<const std::string_view> EnumNames(LastFetchStatus) { return kLastFetchStatusNames; }

enum class FetchFailureReason { Invalid, Throttled, Error };
inline constexpr std::string_view kFetchFailureReasonNames[] = {"Invalid", "Throttled", "Error"};
constexpr std::span<const std::string_view> EnumNames(FetchFailureReason) { return kFetchFailureReasonNames; }

/// The service's record of its last fetch.
struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    /// Until when fetches are refused, after a throttled one.
    DateTime throttledEndTime;
    /// When the last successful fetch ended.
    DateTime fetchTime;
};

class RemoteConfigService {
public:
    /// Checks that the service's parts are there; answers with their status. `caller` owns the answer.
    static void CheckAndFixDependencies(const Tracked& caller, std::function<void(DependencyStatus)> done);
    /// Registers the value of every key that the service itself does not hold, as text.
    static void SetDefaults(const Tracked& caller, std::map<std::string, std::string> defaults,
                            std::function<void()> done);
    /// How long a fetch may take and how long fetched values stay fresh, both in milliseconds.
    static void SetConfigSettings(const Tracked& caller, int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs,
                                  std::function<void()> done);
    /// Fetches the player's values; they are read only after Activate.
    static void Fetch(const Tracked& caller, std::function<void(FetchTaskEnd)> done);
    /// The record of the last fetch.
    static FetchInfo Info();
    /// Makes the fetched values the ones read; answers whether anything changed.
    static void Activate(const Tracked& caller, std::function<void(bool)> done);
    /// A key's value as text: the activated value, else the default, else empty.
    static std::string GetString(std::string_view key);
    /// A key's value as a whole number; 0 when it is not one.
    static int64_t GetLong(std::string_view key);
    /// Every key the service holds a value for, activated or default, in sorted order.
    static std::vector<std::string> Keys();
    /// Forgets defaults, fetched values and settings, as a new run starts with (tests).
    static void Reset();
};
