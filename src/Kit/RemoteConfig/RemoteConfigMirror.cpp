/*
 * Carries remote values into local preferences and from there into RemoteConfig. One table drives
 * both ways of writing: the first-run values when no mirror exists, and the fetched values when
 * the group rule lets them replace it. Loading is a separate, later step that reads the
 * preferences back by key, so a write changes nothing in RemoteConfig until LoadLocalConfigs runs.
 * That step names its keys itself and does not walk the table, so a new row also needs a read
 * there, with the reader that matches its kind.
 */
#include "Kit/RemoteConfig/RemoteConfigMirror.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <vector>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/InvariantText.h"
#include "Kit/Utility/SplitText.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Preferences.h"

namespace {

using GC = GameConstants;
using Kind = RemoteValueKind;

// Each row gives the remote key, kind, remote default, local key and first-run value. Both default
// texts must be readable as the row's kind, because they reach Store without a check on some
// paths. The two can differ: the menu level is 14 when a fetch lacks it, but 999 after a first run
// without network. The array size is written out, so adding or removing a row means changing it
// too: a short table would still compile, with empty entries at its end.
constexpr std::array<RemoteConfigEntry, 21> kEntries{{
    {GC::AB_TEST_GROUP, Kind::Text, "default", GC::LOCAL_GROUPNAMEKEY, "local_default"},
    {GC::INTERSTITIAL_AD_DELAY, Kind::Int, "30", GC::LOCAL_INTER_AD_DELAY, "30"},
    {GC::INTERSTITIA_QUICK_AD_DELAY, Kind::Int, "60", GC::LOCAL_QUICK_INTER_AD_DELAY, "60"},
    {GC::APP_OPEN_DELAY, Kind::Int, "15", GC::LOCAL_APP_OPEN_DELAY, "15"},
    {GC::AD_START_LEVEL, Kind::Int, "2", GC::LOCAL_AD_START_LEVEL, "2"},
    {GC::ENABLE_APPOPEN, Kind::Bool, "false", GC::LOCAL_ENABLE_APP_OPEN, "false"},
    {GC::REQUIRE_INTERNET, Kind::Bool, "true", GC::LOCAL_REQUIRE_INTERNET, "true"},
    {GC::RATE_US_LEVEL, Kind::Pair, "5_5", GC::LOCAL_RATE_US_LEVEL, "5_5"},
    {GC::ENABLE_INTER_ON_RETRY, Kind::Bool, "false", GC::LOCAL_ENABLE_INTER_ON_RETRY, "false"},
    {GC::REWARD_2X_START_LEVEL, Kind::Int, "5", GC::LOCAL_REWARD_2X_START_LEVEL, "5"},
    {GC::BANNER_START_LEVEL, Kind::Int, "5", GC::LOCAL_BANNER_START_LEVEL, "5"},
    {GC::MENU_START_LEVEL, Kind::Int, "14", GC::LOCAL_MENU_START_LEVEL, "999"},
    {GC::SPIN_WHEEL_START_LEVEL, Kind::Int, "22", GC::LOCAL_SPIN_WHEEL_START_LEVEL, "-1"},
    {GC::DAILY_REWARD_START_LEVEL, Kind::Int, "-1", GC::LOCAL_DAILY_REWARD_START_LEVEL, "-1"},
    {GC::SEASON_PASS_START_LEVEL, Kind::Int, "-1", GC::LOCAL_SEASON_PASS_START_LEVEL, "-1"},
    {GC::BANNER_CROSS_BUTTON, Kind::Bool, "false", GC::LOCAL_BANNER_CROSS_BUTTON, "false"},
    {GC::REMOVE_ADS_OFFER_AFTER_INTER, Kind::Pair, "2_5", GC::LOCAL_REMOVE_ADS_OFFER_AFTER_INTER, "2_5"},
    {GC::LEVELS_TIME, Kind::LevelTimes, "", GC::LOCAL_LEVELS_TIME, ""},
    {GC::ENABLE_AD_BREAK, Kind::Bool, "false", GC::LOCAL_ENABLE_AD_BREAK, "false"},
    {GC::LOAD_OUT_START_LEVEL, Kind::Loadout, "0_15_11_12", GC::LOCAL_LOAD_OUT_START_LEVEL, "0_15_11_12"},
    {GC::TAICHI_EVENT_VALUE, Kind::Decimal, "0.5", GC::LOCAL_TAICHI_EVENT_VALUE, "0.5"},
}};

// Parsing the compound texts -----------------------------------------------------------------------------------------

/// Every piece of a "_"-joined text as a whole number; nothing when any piece is not one.
std::optional<std::vector<int>> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (auto piece : SplitText(text, '_')) {
        const auto number = InvariantText::ToInt(piece);
        // One bad piece rejects the whole text: "0_15_x" gives nothing, not 0 and 15, so a caller
        // never sees a partial list.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

/// The first two numbers of a pair text; any further part is ignored.
std::optional<std::pair<int, int>> Pair(std::string_view text) {
    const auto parts = SplitText(text, '_');
    // "5" is refused here, while "5_7_9" passes and gives 5 and 7.
    if (parts.size() < 2) return std::nullopt;
    const auto first = InvariantText::ToInt(parts[0]);
    const auto second = InvariantText::ToInt(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

// The gate before Store: it has to accept a text by the same parser that Store or the later reader
// of that kind uses, or an unreadable value would get into the mirror.
bool IsReadable(Kind kind, std::string_view text) {
    switch (kind) {
        case Kind::Text:
        case Kind::LevelTimes: return true;  // any text; bad level-time pieces are skipped when read
        // The same 64-bit parse as in Store, so a number beyond 32 bits counts as readable and is
        // cut there: 3000000000 is stored as -1294967296.
        case Kind::Int: return InvariantText::ToInt64(text).has_value();
        case Kind::Bool: return InvariantText::ToBool(text).has_value();
        case Kind::Pair: return Pair(text).has_value();
        case Kind::Loadout: return Numbers(text).has_value();
        case Kind::Decimal: return InvariantText::ToDouble(text).has_value();
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return false;
}

// Writing the mirror ------------------------------------------------------------------------------------------------

/// Writes a value that is known to be readable: ints as int preferences (cut to 32 bits), the rest as texts.
void Store(const RemoteConfigEntry& entry, std::string_view text) {
    // The parse result is dereferenced unchecked, so the caller must have tested the text with
    // IsReadable or pass a table default of the right kind.
    if (entry.kind == Kind::Int)
        Preferences::SetInt(entry.localKey, static_cast<int32_t>(*InvariantText::ToInt64(text)));
    else
        Preferences::SetString(entry.localKey, text);
}

// Settles one row of a fetch. A key the fetch lacks is not treated like a bad value: its default
// overwrites what the mirror holds, while a bad value leaves a stored one alone.
void StoreFetched(const RemoteConfigEntry& entry, const RemoteValues& fetched) {
    const auto found = fetched.find(entry.remoteKey);
    // A view into the map or the table, not a copy, so `fetched` must stay unchanged until the
    // value is stored.
    const std::string_view text = found == fetched.end() ? entry.remoteDefault : std::string_view(found->second);
    if (IsReadable(entry.kind, text)) return Store(entry, text);
    // With 45 stored for an int key, a fetched "abc" leaves 45; with nothing stored, the row's
    // remote default is written below.
    if (Preferences::HasKey(entry.localKey)) {
        Log::Warning("Remote config: \"{}\" came as \"{}\", which cannot be read; \"{}\" keeps its value",
                     entry.remoteKey, text, entry.localKey);
        return;
    }
    Log::Warning("Remote config: \"{}\" came as \"{}\", which cannot be read; \"{}\" takes the default \"{}\"",
                 entry.remoteKey, text, entry.localKey, entry.remoteDefault);
    // Without this the key would stay absent, and ReadInt would later turn an absent int into 0
    // instead of the default.
    Store(entry, entry.remoteDefault);
}

// Reading the mirror ------------------------------------------------------------------------------------------------

/// `what` describes the stored value: its quoted text, or its kind when it is not a text.
void Unreadable(std::string_view localKey, std::string_view what) {
    // Only logs; the value stays because the readers call this instead of assigning their field.
    Log::Warning("Remote config: the local \"{}\" holds {}, which cannot be read; its value stays", localKey, what);
}

void UnreadableText(std::string_view localKey, std::string_view text) {
    Unreadable(localKey, fmt::format("\"{}\"", text));
}

// An absent key and a stored empty text look the same to the callers.
std::string Text(std::string_view localKey) { return Preferences::GetString(localKey, ""); }

/// Absent reads 0; an entry of another type than int is unreadable.
void ReadInt(std::string_view localKey, int& field) {
    if (!Preferences::HasKey(localKey)) {
        field = 0;
        return;
    }
    // Two reads with different fallbacks tell a stored int from an entry of another type. A stored
    // 30 comes back as 30 both times; a text gives the two fallbacks, which differ. A single
    // fallback could not be told from a stored int of that same value.
    const int low = Preferences::GetInt(localKey, INT32_MIN), high = Preferences::GetInt(localKey, INT32_MAX);
    if (low == high)
        field = low;
    else
        Unreadable(localKey, "a value that is not an int");
}

// On failure `field` is not touched, so it holds its initial value or the one from an earlier
// load.
void ReadBool(std::string_view localKey, bool& field) {
    const std::string text = Text(localKey);
    if (const auto value = InvariantText::ToBool(text))
        field = *value;
    else
        UnreadableText(localKey, text);
}

void ReadPair(std::string_view localKey, int& first, int& second) {
    const std::string text = Text(localKey);
    // Both numbers are assigned or neither is, so a level is never combined with an interval from
    // another text.
    if (const auto pair = Pair(text))
        std::tie(first, second) = *pair;
    else
        UnreadableText(localKey, text);
}

void ReadDecimal(std::string_view localKey, double& field) {
    const std::string text = Text(localKey);
    if (const auto value = InvariantText::ToDouble(text))
        field = *value;
    else
        UnreadableText(localKey, text);
}

/// The loadout level; with a second part the streak level; with more, a new booster list of the rest.
void ReadLoadout(std::string_view localKey) {
    const std::string text = Text(localKey);
    const auto numbers = Numbers(text);
    // Checked before the first assignment, so a bad piece anywhere leaves all three settings as
    // they were.
    if (!numbers) return UnreadableText(localKey, text);
    RemoteConfig::loadOutStartLevel = (*numbers)[0];
    if (numbers->size() >= 2) RemoteConfig::streakStartLevel = (*numbers)[1];
    // "0_15_11_12" gives loadout level 0, streak level 15 and boosters {11, 12}, replacing the
    // whole earlier list. "0_15" changes the two levels and keeps the boosters.
    if (numbers->size() >= 3) RemoteConfig::loadOutBoosterStartLevels.assign(numbers->begin() + 2, numbers->end());
}

// HasMirror tests only that this key is present, not its text.
void WriteMarker() { Preferences::SetString(GC::LOCAL_ASSIGNDEFAULTGROUPKEY, RemoteConfigMirror::kMarkerText); }

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const RemoteConfigEntry> RemoteConfigMirror::Entries() { return kEntries; }

bool RemoteConfigMirror::HasMirror() { return Preferences::HasKey(GC::LOCAL_ASSIGNDEFAULTGROUPKEY); }

bool RemoteConfigMirror::WriteFirstRunMirror() {
    // Keeps a start without network from overwriting values that an earlier fetch stored.
    if (HasMirror()) return false;
    WriteMarker();
    // Stores the group "local_default" among the rest, which ShouldApplyFetched later reads to
    // decide whether a fetch may replace these values.
    for (const auto& entry : kEntries) Store(entry, entry.firstRunValue);
    return true;
}

bool RemoteConfigMirror::ShouldApplyFetched(std::string_view serviceGroup) {
    const std::string stored = Text(GC::LOCAL_GROUPNAMEKEY);
    // With "local_default" stored, a service group "B" is refused and "default" is accepted; with
    // "A" stored, both are accepted.
    return serviceGroup == kDefaultGroup || (stored != GC::RC_LocalDefaultGroupName && stored != kDefaultGroup);
}

bool RemoteConfigMirror::ApplyFetched(const RemoteValues& fetched) {
    const auto group = fetched.find(GC::AB_TEST_GROUP);
    // A fetch without a group counts as "default", which ShouldApplyFetched accepts whatever group
    // is stored.
    const std::string_view serviceGroup = group == fetched.end() ? kDefaultGroup : std::string_view(group->second);
    Log::Info(">>>> AB_Testing = {}", serviceGroup);
    // Must come before the loop, which overwrites the stored group that this decision reads.
    if (!ShouldApplyFetched(serviceGroup)) return false;
    WriteMarker();
    for (const auto& entry : kEntries) StoreFetched(entry, fetched);
    return true;
}

// Expects a mirror to have been written: absent ints are set to 0 rather than left at their
// initial values, so interstitialAdDelay would drop from 30 to 0.
void RemoteConfigMirror::LoadLocalConfigs() {
    using RC = RemoteConfig;
    // Assigned without a check, since any text is a valid group.
    RC::ab_test_group = Text(GC::LOCAL_GROUPNAMEKEY);
    ReadInt(GC::LOCAL_INTER_AD_DELAY, RC::interstitialAdDelay);
    ReadInt(GC::LOCAL_QUICK_INTER_AD_DELAY, RC::interstitialQuickAdDelay);
    ReadInt(GC::LOCAL_APP_OPEN_DELAY, RC::appOpenDelay);
    ReadInt(GC::LOCAL_AD_START_LEVEL, RC::ad_start_level);
    ReadBool(GC::LOCAL_ENABLE_APP_OPEN, RC::enableappopen);
    ReadBool(GC::LOCAL_REQUIRE_INTERNET, RC::requireInternetAvailability);
    ReadPair(GC::LOCAL_RATE_US_LEVEL, RC::rateUsStartLevel, RC::rateUsInterval);
    ReadBool(GC::LOCAL_ENABLE_INTER_ON_RETRY, RC::showInterOnRetry);
    ReadInt(GC::LOCAL_REWARD_2X_START_LEVEL, RC::reward2xStartLevel);
    ReadInt(GC::LOCAL_BANNER_START_LEVEL, RC::bannerStartLevel);
    ReadInt(GC::LOCAL_MENU_START_LEVEL, RC::menuStartLevel);
    ReadInt(GC::LOCAL_SPIN_WHEEL_START_LEVEL, RC::spinWheelStartLevel);
    ReadInt(GC::LOCAL_DAILY_REWARD_START_LEVEL, RC::dailyRewardStartLevel);
    ReadInt(GC::LOCAL_SEASON_PASS_START_LEVEL, RC::seasonPassStartLevel);
    ReadBool(GC::LOCAL_BANNER_CROSS_BUTTON, RC::enableBannerClose);
    ReadBool(GC::LOCAL_ENABLE_AD_BREAK, RC::enableAdBreak);
    ReadPair(GC::LOCAL_REMOVE_ADS_OFFER_AFTER_INTER, RC::removeAdsOfferAfterInter,
             RC::removeAdsOfferAfterInterInterval);
    // The temporary text lives until the call ends, and ParseLevelTimes copies what it keeps.
    RC::ParseLevelTimes(Text(GC::LOCAL_LEVELS_TIME));
    ReadDecimal(GC::LOCAL_TAICHI_EVENT_VALUE, RC::taichiEventValue);
    ReadLoadout(GC::LOCAL_LOAD_OUT_START_LEVEL);
}

std::string RemoteConfigMirror::Summary() {
    using RC = RemoteConfig;
    std::string boosters;
    // The comma goes before each level but the first: {11, 12} becomes "11,12".
    for (int level : RC::loadOutBoosterStartLevels) boosters += (boosters.empty() ? "" : ",") + std::to_string(level);
    // Names and arguments are matched by position alone, so a new value must go at the same place
    // in both; two swapped ints would still compile and be logged under each other's names.
    return fmt::format(
        " \n >>>> RC:  ab_test_group={} interstitialAdDelay={} interstitialQuickAdDelay={} ad_start_level={} "
        "rateUsStartLevel={} rateUsInterval={} appOpenDelay={} enableappopen={} requireInternetAvailability={} "
        "showInterOnRetry={} reward2xStartLevel={} bannerStartLevel={} menuStartLevel={} spinWheelStartLevel={} "
        "dailyRewardStartLevel={} seasonPassStartLevel={} enableBannerClose={} removeAdsOfferAfterInter={} "
        "removeAdsOfferAfterInterInterval={} enableAdBreak={} levelsTime={} loadOutStartLevel={} streakStartLevel={} "
        "loadOutBoosterStartLevels={} taichiEventValue={}",
        RC::ab_test_group, RC::interstitialAdDelay, RC::interstitialQuickAdDelay, RC::ad_start_level,
        RC::rateUsStartLevel, RC::rateUsInterval, RC::appOpenDelay, RC::enableappopen, RC::requireInternetAvailability,
        RC::showInterOnRetry, RC::reward2xStartLevel, RC::bannerStartLevel, RC::menuStartLevel, RC::spinWheelStartLevel,
        RC::dailyRewardStartLevel, RC::seasonPassStartLevel, RC::enableBannerClose, RC::removeAdsOfferAfterInter,
        RC::removeAdsOfferAfterInterInterval, RC::enableAdBreak, RC::levelsTime, RC::loadOutStartLevel,
        RC::streakStartLevel, boosters, InvariantText::FromDouble(RC::taichiEventValue));
}
