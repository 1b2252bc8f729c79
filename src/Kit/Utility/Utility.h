#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"

class Component;

/// The kit's small helpers: text conversions, a key-value text codec, time texts, short number notation, the curve
/// of the currency fly animation, screen ratios, connectivity, delayed calls, random picks and file paths.
///
/// Numbers are read and written the same way in every locale. A text that is not a number (or, for ToBool, not
/// "true" or "false") throws std::invalid_argument naming the text: callers only hand in texts the game wrote.
class Utility {
public:
    // Conversions -----------------------------------------------------------------------------------------------------
    /// 0 for the empty text or "-"; else the number.
    static double ToDouble(std::string_view text);
    static float ToFloat(std::string_view text);
    /// 0 for the empty text or "-"; else the whole number before the first "." ("12.9" gives 12).
    static int ToInt(std::string_view text);
    static long long ToLong(std::string_view text);
    /// "true" or "false", in any case, blanks around allowed.
    static bool ToBool(std::string_view text);
    /// Empty for the empty text or "-"; else the pieces between ";" (empty pieces kept).
    static std::vector<std::string> ToListString(std::string_view text);
    /// (0, 0, 0) for the empty text or "-"; else "x:y:z", optionally inside "(" and ")". Needs three pieces.
    static Vec3 ToVector3(std::string_view text);

    // Key-value texts -------------------------------------------------------------------------------------------------
    /// "key=value" entries joined with ";", in the map's order.
    static std::string DictionaryToString(const std::map<std::string, std::string>& map);
    /// The pieces of `text` between ";" that are exactly "key=value"; of a key given twice the first value stays.
    static std::map<std::string, std::string> StringToDictionary(std::string_view text);
    /// Adds to `source` every entry of `collection` whose key it lacks; its own entries keep their values.
    template <class K, class V>
    static void AddDictionaryElementInDictionary(std::map<K, V>& source, const std::map<K, V>* collection) {
        if (!collection) return;
        for (const auto& [key, value] : *collection) source.emplace(key, value);
    }
    /// The value under `key`, or V's default.
    template <class K, class V>
    static V GetValue(const std::map<K, V>& map, const K& key) {
        const auto found = map.find(key);
        return found == map.end() ? V{} : found->second;
    }

    // Texts for the player --------------------------------------------------------------------------------------------
    /// A time span as "5h 7m" below one day, else as "1d 2h".
    static std::string ConvertToString(double seconds);
    /// A number in thousands steps with a suffix, one decimal cut downwards: 950 is "0.9k", 1234 "1.2k", 899 "899".
    static std::string ConvertToMetricPrefixNotation(float d);

    /// The cubic curve through `spawnPoint` and toward `endPoint`, bent by the two control points: 20 points for t =
    /// 0, 0.05, ... 0.95 (the end point itself is not among them).
    static std::vector<Vec3> CalculateTrajectoryPoints(Vec3 spawnPoint, Vec3 spawnControlPoint, Vec3 endPoint,
                                                       Vec3 endControlPoint);

    // Screen and device -----------------------------------------------------------------------------------------------
    /// The screen's shorter side over its longer side.
    static float ScreenRatio();
    /// Width over height, measured once and then kept for the run.
    static float AspectRatio();
    /// Whether the screen is narrower than 0.56 to 1, either way up.
    static bool IsUltraWide();
    /// Height over width, measured each time.
    static float DeviceAspectRatio();
    /// Whether the screen is exactly 1125 x 2436 pixels.
    static bool IsiPhoneX();
    static bool IsOlderIphone() { return true; }
    /// Notes the device kind; the menu scene calls it when it starts.
    static void Initialize();
    static bool IsIphoneX() { return isIphoneX; }
    static bool IsOldIphone() { return isOldIphone; }

    // Connectivity ----------------------------------------------------------------------------------------------------
    /// Whether any network (carrier data or a local network) is reachable.
    static bool IsInternetAvailable();
    static bool IsInternetReachable() { return IsInternetAvailable(); }
    /// A connectivity flag of its own, set only through its setter.
    static bool IsInternetConnected() { return _isInternetConnected; }
    static void SetIsInternetConnected(bool connected) { _isInternetConnected = connected; }

    // Delayed calls ---------------------------------------------------------------------------------------------------
    /// Calls `callback` after `seconds` of game time, on a routine of `owner`, which ends with it; nothing when the
    /// owner is not active and enabled.
    static void RunAfterDelay(const Component& owner, float seconds, std::function<void()> callback);
    /// The same, giving the routine, or an empty id when nothing was started.
    static RoutineId RunAfterDelayAndReturnCoroutine(const Component& owner, float seconds,
                                                     std::function<void()> callback);

    // Random picks ----------------------------------------------------------------------------------------------------
    /// One of the whole numbers min to max - 1 that `exclude` does not hold, each equally likely; none when every
    /// one is excluded.
    static std::optional<int> GetRandomValueExceptArray(int min, int max, const std::vector<int>& exclude);

    // Paths and texts -------------------------------------------------------------------------------------------------
    /// Where a downloaded meta table is kept: "metaData.csv" in the player's data folder.
    static std::string GetPathForDownloadMeta();
    /// Where a downloaded language file is kept: "LanguageFile.tsv" in the same folder.
    static std::string GetPathForDownloadedLanguageFile();
    /// `path`, "_" and the date's text.
    static std::string GenerateMetaFilePropsKey(std::string_view path, DateTime date);
    /// The text without surrounding blanks and without any ".".
    static std::string TrimBundleVersionString(std::string_view text);
    /// Does nothing: downloads are written whole, so no folder needs clearing first.
    static void RecreateDirectory(std::string_view /*path*/) {}

    /// A text of the same length in which each 16-bit unit is XORed with the low 16 bits of `key`; applied twice it
    /// gives the text back. It keeps stored settings from being read at a glance; it is not encryption.
    static std::u16string Encrypt(std::u16string_view text, int key);

    static inline bool isIphoneX = false;
    static inline bool isOldIphone = false;
    /// Filled by nothing and read by nothing; kept for the short-notation texts it was meant to hold.
    static inline std::vector<std::string> currencyStringsShortNotations;

private:
    static inline bool _isInternetConnected = false;
    static inline float _aspectRatio = 0;
};
