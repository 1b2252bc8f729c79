#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

/// How a remote value is written to its local key and read back into RemoteConfig.
enum class RemoteValueKind {
    Text,        // any text
    Int,         // a whole number, kept as an int preference
    Bool,        // "true" or "false" in any letter case
    Pair,        // two whole numbers joined by "_" ("5_5")
    LevelTimes,  // "level_seconds" pieces joined by ";", bad pieces skipped when read
    Loadout,     // whole numbers joined by "_": loadout level, streak level, then booster levels
    Decimal,     // an invariant decimal number ("0.5")
};

/// One remote value: the service's key and default, and the local preference that mirrors it with the value a first
/// run without network writes there. The three sets of defaults (these two and RemoteConfig's initial values)
/// differ; each is kept as it stands, since changing one changes what some players get.
struct RemoteConfigEntry {
    std::string_view remoteKey;
    RemoteValueKind kind;
    std::string_view remoteDefault;
    std::string_view localKey;
    std::string_view firstRunValue;
};

/// The values the service holds after a fetch and its activation, by remote key, each as the service's text.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// The local mirror of the remote configuration in the engine's preferences, so a start without network uses the
/// values last applied. The marker key AssignLocalDefault ("local_assigned_group") says that a mirror exists.
///
/// A remote value that cannot be read is never stored: it is logged and the mirror keeps its value (or takes the
/// service's default when it has none yet), so one bad value on the service cannot break every later start. A local
/// text that cannot be read is logged and leaves its RemoteConfig value as it is.
class RemoteConfigMirror {
public:
    static constexpr std::string_view kMarkerText = "local_assigned_group";
    static constexpr std::string_view kDefaultGroup = "default";

    /// The 21 remote values, in the order the service is given its defaults.
    static std::span<const RemoteConfigEntry> Entries();
    /// Whether the marker is there.
    static bool HasMirror();
    /// A start without network: writes the marker and every first-run value, unless a mirror exists. True when it
    /// wrote.
    static bool WriteFirstRunMirror();
    /// Whether fetched values replace the mirror: when the service's group is "default", or the stored group is
    /// neither "local_default" nor "default". So a player kept in a test group follows the service, and one left on
    /// a default group takes new values only while the service too says "default".
    static bool ShouldApplyFetched(std::string_view serviceGroup);
    /// A successful fetch: logs the service's group and, when ShouldApplyFetched allows, writes the marker and
    /// every value of `fetched` (a key it lacks takes the service's default). True when it wrote.
    static bool ApplyFetched(const RemoteValues& fetched);
    /// Copies the mirror into RemoteConfig: ints read 0 when absent, the level-time text goes through
    /// RemoteConfig::ParseLevelTimes, and a loadout text of fewer than three parts leaves the later fields alone.
    static void LoadLocalConfigs();
    /// One line with every value of RemoteConfig, for the start-up log and the debug view.
    static std::string Summary();
};
