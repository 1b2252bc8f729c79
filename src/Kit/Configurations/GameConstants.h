/*
 * Gives the strings and colours that several parts of the game must agree on one spelling each,
 * and holds no changing state. A remote value has two names here: the one the service delivers it
 * under, and a LOCAL_ one under which the last applied value is kept in the engine preferences.
 * The two lists run in the same order, one entry for one entry, so adding a remote value takes a
 * line in both. Save keys are used as they stand, or go through LevelKey when each level has its
 * own member. Ordinary colours go through Rgb, while the HDR ones are written directly because
 * their channels pass 1.
 */
#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Math.h"

/// Names shared by every part of the game. These ones are stored keys (the save file's and the engine preferences'),
/// so each is kept exactly as the players' files already hold it, misspellings included.
struct GameConstants {
    // The save file and the keys of its members -------------------------------------------------------------------
    static constexpr std::string_view SAVE_FILE_NAME = "Game Local Data";
    // The text of a key can't be worked out from its constant: this one repeats the constant's
    // name, while CURRENT_LEVEL below holds "Current Level" in spaced words. Look the value up
    // before searching a save file for it.
    static constexpr std::string_view IS_FIRST_TIME_OPEN_APP = "IS_FIRST_TIME_OPEN_APP";
    static constexpr std::string_view CURRENT_LEVEL = "Current Level";
    // Begins with the whole text of CURRENT_LEVEL, so the two differ only under a full comparison;
    // a prefix match on "Current Level" would take both.
    static constexpr std::string_view CURRENT_LEVEL_PLAY = "Current Level Play";
    static constexpr std::string_view IS_LOOP_LEVEL = "IS_LOOP_LEVEL";
    static constexpr std::string_view LAST_LEVEL_BEFORE_LOOP = "LAST_LEVEL_BEFORE_LOOP";
    static constexpr std::string_view NUM_LEVEL_LOOP = "NUM_LEVEL_LOOP";
    static constexpr std::string_view WEEKLY_TASKS = "Weekly Tasks";
    static constexpr std::string_view SCREWS_DATA = "Screws Data";
    static constexpr std::string_view COIN_ = "User Coin";
    static constexpr std::string_view USER_RESOURCES = "User Resources";
    static constexpr std::string_view IS_REMOVE_ADS = "Is Remove Ads";
    static constexpr std::string_view GAME_SETTING = "GAME_SETTING";
    static constexpr std::string_view USER_LIVES_DATA = "USER_LIVES_DATA";
    static constexpr std::string_view RETENTION_D = "RETENTION_D";
    static constexpr std::string_view PREVIOUS_REVENUE_D0_D1 = "PREVIOUS_REVENUE_D0_D1";
    // This text is also the tail of PREVIOUS_REVENUE_D0_D1, so a search by substring finds both
    // keys.
    static constexpr std::string_view REVENUE_D0_D1 = "REVENUE_D0_D1";
    static constexpr std::string_view NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1 = "NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1";
    static constexpr std::string_view DAYS_PLAYED = "DAYS_PLAYED";
    static constexpr std::string_view PAYING_TYPE = "PAYING_TYPE";
    static constexpr std::string_view NUMBER_OF_ADS_IN_PLAY = "NUMBER_OF_ADS_IN_PLAY";
    static constexpr std::string_view NUMBER_OF_ADS_IN_DAY = "NUMBER_OF_ADS_IN_DAY";
    static constexpr std::string_view FLAG_LINK = "FLAG_LINK";
    static constexpr std::string_view IS_TRACKED_PREMISSION = "IS_TRACKED_PREMISSION";
    // The one save key written wholly in lower case; spelling it in capitals like its constant
    // would name a different member.
    static constexpr std::string_view IS_FIRST_WIN_LEVEL = "is_first_win_level";

    /// The key of a per-level member: the key, "_" and the level in decimal ("Screws Data_3").
    static std::string LevelKey(std::string_view key, int level) {
        // The key is copied into a string first because a string_view has no + with a literal. The
        // level isn't padded or checked: 12 gives "_12", 0 gives "_0" and -1 gives "_-1".
        return std::string(key) + "_" + std::to_string(level);
    }

    // Remote configuration ------------------------------------------------------------------------------------------
    static constexpr std::string_view RC_LocalDefaultGroupName = "local_default";
    static constexpr std::string_view NewImagePrefix = "group_A";
    static constexpr std::string_view HasAppliedFetchedRemoteConfigKey = "HasAppliedFetchedRemoteConfig";
    // The text keeps the _KEY ending of its constant, whereas the key just above drops the Key
    // ending of its own.
    static constexpr std::string_view AMP_FIRST_SESSION_LOGGED_KEY = "AMP_FIRST_SESSION_LOGGED_KEY";

    // The names under which the remote-configuration service delivers each value.
    static constexpr std::string_view AB_TEST_GROUP = "ab_test_group";
    // RemoteConfigKey::ad_delay holds this same text, and its qck_ad_delay the text of the next
    // constant, so a change of either name has to be weighed against both headers.
    static constexpr std::string_view INTERSTITIAL_AD_DELAY = "ad_delay";
    static constexpr std::string_view INTERSTITIA_QUICK_AD_DELAY = "qck_ad_delay";
    // A different key from RemoteConfigKey::ad_start, which is spelt without "_level"; one can't
    // stand in for the other.
    static constexpr std::string_view AD_START_LEVEL = "ad_start_level";
    static constexpr std::string_view RATE_US_LEVEL = "rate_us_level";
    static constexpr std::string_view APP_OPEN_DELAY = "app_open_delay";
    static constexpr std::string_view ENABLE_APPOPEN = "enable_appopen";
    // The constant and its local key speak of requiring internet, but the delivered name is
    // "enable_no_internet"; search for that one on the service's side.
    static constexpr std::string_view REQUIRE_INTERNET = "enable_no_internet";
    static constexpr std::string_view ENABLE_INTER_ON_RETRY = "show_inter_on_retry";
    static constexpr std::string_view REWARD_2X_START_LEVEL = "reward_2x_start_level";
    static constexpr std::string_view BANNER_START_LEVEL = "banner_start_level";
    static constexpr std::string_view MENU_START_LEVEL = "menu_start_level";
    static constexpr std::string_view SPIN_WHEEL_START_LEVEL = "spin_wheel_start_level";
    static constexpr std::string_view DAILY_REWARD_START_LEVEL = "daily_reward_start_level";
    static constexpr std::string_view SEASON_PASS_START_LEVEL = "season_pass_start_level";
    static constexpr std::string_view BANNER_CROSS_BUTTON = "enable_banner_close";
    static constexpr std::string_view REMOVE_ADS_OFFER_AFTER_INTER = "remove_ads_offer_after_inter";
    static constexpr std::string_view ENABLE_AD_BREAK = "enable_ad_break";
    static constexpr std::string_view LEVELS_TIME = "levels_time";
    static constexpr std::string_view LOAD_OUT_START_LEVEL = "loadout_start_level";
    static constexpr std::string_view TAICHI_EVENT_VALUE = "taichi_event_value";

    // The engine preferences that keep the last applied value of each, for a start without network.
    static constexpr std::string_view LOCAL_GROUPNAMEKEY = "GroupNameKey";
    // The local spelling is independent of the delivered one: "ad_delay" is kept as
    // "InterstitialAdDelay". No rule turns one into the other, so each pair has to be written out.
    static constexpr std::string_view LOCAL_INTER_AD_DELAY = "InterstitialAdDelay";
    static constexpr std::string_view LOCAL_QUICK_INTER_AD_DELAY = "QuickInterstitialAdDelay";
    // The partner of AD_START_LEVEL in spite of the "Quick" in its text, which makes it look
    // related to the quick ad delay above.
    static constexpr std::string_view LOCAL_AD_START_LEVEL = "QuickAdStartLevel";
    static constexpr std::string_view LOCAL_RATE_US_LEVEL = "RateUsLevel";
    static constexpr std::string_view LOCAL_APP_OPEN_DELAY = "AppOpenDelay";
    // Spelt with a small "o" in "Appopen", unlike "AppOpenDelay" just above.
    static constexpr std::string_view LOCAL_ENABLE_APP_OPEN = "EnableAppopen";
    static constexpr std::string_view LOCAL_REQUIRE_INTERNET = "RequireInternet";
    static constexpr std::string_view LOCAL_ENABLE_INTER_ON_RETRY = "ShowInterOnRetry";
    static constexpr std::string_view LOCAL_REWARD_2X_START_LEVEL = "Reward2xStartLevel";
    static constexpr std::string_view LOCAL_BANNER_START_LEVEL = "BannerStartLevel";
    static constexpr std::string_view LOCAL_MENU_START_LEVEL = "MenuStartLevel";
    static constexpr std::string_view LOCAL_SPIN_WHEEL_START_LEVEL = "SpinWheelStartLevel";
    static constexpr std::string_view LOCAL_DAILY_REWARD_START_LEVEL = "DailyRewardStartLevel";
    static constexpr std::string_view LOCAL_SEASON_PASS_START_LEVEL = "SeasonPassStartLevel";
    static constexpr std::string_view LOCAL_BANNER_CROSS_BUTTON = "EnableBannerClose";
    static constexpr std::string_view LOCAL_REMOVE_ADS_OFFER_AFTER_INTER = "RemoveAdsOfferAfterInter";
    // Both letters of "AD" are capitals here, unlike in the other local keys.
    static constexpr std::string_view LOCAL_ENABLE_AD_BREAK = "EnableADBreak";
    static constexpr std::string_view LOCAL_LEVELS_TIME = "LevelsTime";
    static constexpr std::string_view LOCAL_LOAD_OUT_START_LEVEL = "LoadoutStartLevel";
    static constexpr std::string_view LOCAL_TAICHI_EVENT_VALUE = "TaichiEventValue";
    /// Present once the local keys have been written, holding "local_assigned_group".
    static constexpr std::string_view LOCAL_ASSIGNDEFAULTGROUPKEY = "AssignLocalDefault";

    // Colours (r, g, b, a) ------------------------------------------------------------------------------------------
    static constexpr Vec4 Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }
    // Rgb divides each channel by 255 without clamping, so 30, 60, 50 becomes about 0.118, 0.235,
    // 0.196 with alpha 1. The colours are const rather than constexpr because a constexpr member
    // function can't be called in a constant expression until its class is complete.
    static inline const Vec4 PRIMARY_BACKGROUND = Rgb(30, 60, 50);
    static inline const Vec4 PRIMARY_TEXT = Rgb(130, 255, 130);
    static inline const Vec4 ERROR_BACKGROUND = Rgb(90, 40, 40);
    static inline const Vec4 ERROR_TEXT = Rgb(255, 140, 140);
    /// The colours of the factions (FactionUtility maps them).
    static inline const Vec4 WENDREL_RED = Rgb(0xF3, 0x34, 0x40);
    static inline const Vec4 WENDREL_GREEN = Rgb(0x4B, 0xE1, 0x5D);
    static inline const Vec4 WENDREL_ORANGE = Rgb(0xF5, 0x7B, 0x33);
    static inline const Vec4 WENDREL_PURPLE = Rgb(0xA8, 0x5A, 0xFF);
    static inline const Vec4 WENDREL_BLUE = Rgb(0x3B, 0x4E, 0xFC);
    static inline const Vec4 WENDREL_YELLLOW = Rgb(0xF8, 0xB8, 0x25);
    static inline const Vec4 WENDREL_PINK = Rgb(0xF5, 0x59, 0xFF);
    static inline const Vec4 WENDREL_WHITE = Rgb(0xDF, 0xD9, 0xD8);
    static inline const Vec4 WENDREL_CYAN = Rgb(0x41, 0xB7, 0xE7);
    static inline const Vec4 WENDREL_DARK_GREEN = Rgb(0x23, 0x60, 0x05);
    // Three equal channels make a neutral grey: 0x46 is 70, and 70 / 255 is about 0.275.
    static inline const Vec4 WENDREL_DISABLED = Rgb(0x46, 0x46, 0x46);
    static inline const Vec4 WENDREL_TURQUOISE = Rgb(0x00, 0xFF, 0xFF);
    /// Bright colours with channels above 1, for the glow of some factions.
    static inline const Vec4 WENDREL_HDR_GREEN{1.06f, 1.54f, 0.12f, 1.f};
    // Only green and blue pass 1 here; a target that clamps its channels to 1 would flatten them
    // both to 1 and lose the difference between them.
    static inline const Vec4 WENDREL_HDR_CYAN{0.273333f, 1.346667f, 1.086667f, 1.f};
    static inline const Vec4 WENDREL_HDR_YELLLOW{1.736471f, 1.44f, 0.374118f, 1.f};
    // Written as quotients by 255, which Rgb would give as well: 417 / 255 is about 1.635, so red
    // alone passes 1, with green near 0.965 and blue near 0.518.
    static inline const Vec4 WENDREL_HDR_BROWN{417 / 255.f, 246 / 255.f, 132 / 255.f, 1.f};
};
