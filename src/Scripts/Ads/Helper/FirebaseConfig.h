/*
 * Holds the text of remote-configuration keys as compile-time constants that need no instance. A
 * key has to match the configured name character for character, so the unusual spellings in the
 * values are part of the contract. The constants carry neither a type nor a default value; the
 * code that reads a key has to settle both.
 */
#pragma once

#include <string_view>

/// The kit's remote-configuration keys. Only the first two are read by the game (the screw puzzle's difficulty and
/// the older replay popup); the rest belong to the kit's own screens.
struct FirebaseConfig {
    static constexpr std::string_view DIFFICULTY_MULTIPLIER = "difficulty_multiplier";
    static constexpr std::string_view IS_SHOW_INTER_REPLAY_LEVEL = "is_show_inter_replay_level";

    // Interstitials and app-open adverts
    static constexpr std::string_view ENABLE_INTERSTITIAL = "enable_interstitial";
    static constexpr std::string_view ENABLE_APP_OPEN_ADS = "enable_app_open_ads";
    // The value really contains "initi"; changing the spelling here alone would ask for a
    // different key.
    static constexpr std::string_view DELAY_SHOW_INITI_ADS = "delay_show_initi_ads";
    // The same holds for "initstiall": the constant may be renamed freely, the string may not.
    static constexpr std::string_view LEVEL_START_SHOW_INITSTIALL = "level_start_show_initstiall";

    // Banners
    static constexpr std::string_view ENABLE_BANNER_ADMOB = "enable_banner_admob";
    // A separate key from ENABLE_ADMOB_BANNER_COLLAP below: the strings differ, so a value set for
    // one does not reach the other.
    static constexpr std::string_view ENABLE_COLLAPSE_BANNER_ADMOB = "enable_collapse_banner_admob";
    static constexpr std::string_view COOLDOWN_ADMOB_REFRESH = "cooldown_admob_refresh";
    static constexpr std::string_view MINIMUM_TIME_SHOW_COLLAPSE = "minimum_time_show_collapse";
    static constexpr std::string_view RELOAD_BANNER_COLLAPSE_TIME = "reload_banner_collapse_time";
    static constexpr std::string_view ENABLE_ADMOB_BANNER_COLLAP = "enable_admob_banner_collap";
    // Written "cool_down" here but "cooldown" in COOLDOWN_ADMOB_REFRESH, so neither form can be
    // assumed when adding or searching for a key.
    static constexpr std::string_view COOL_DOWN_SHOW_COLLAP_BANNER = "cool_down_show_collap_banner";

    // The rating prompt
    static constexpr std::string_view LEVEL_START_SHOW_RATE = "level_start_show_rate";
    static constexpr std::string_view MAX_LEVEL_SHOW_RATE = "max_level_show_rate";

    // Tutorials
    static constexpr std::string_view LEVEL_START_TUT_RETURN = "level_start_tut_return";
    static constexpr std::string_view LEVEL_START_TUT_BUY_STAND = "level_start_tut_buy_stand";

    // Rewards at the end of a level
    static constexpr std::string_view ON_OFF_ACCUMULATION_REWARD_LEVEL_START = "on_off_accumulation_reward_level_start";
    // This string also forms the tail of the "on_off_" key above, so a text search for it finds
    // both.
    static constexpr std::string_view ACCUMULATION_REWARD_LEVEL_START = "accumulation_reward_level_start";
    /// Filled with the level.
    static constexpr std::string_view ACCUMULATION_REWARD_END_LEVEL_ = "accumulation_reward_end_level_{0}";
    static constexpr std::string_view ACCUMULATION_REWARD_TIME_SHOW_NEXT_BUTTON =
        "accumulation_reward_time_show_next_button";
    // A complete key, not the pattern above filled in: there the placeholder takes the level, so
    // level 12 gives "accumulation_reward_end_level_12".
    static constexpr std::string_view ACCUMULATION_REWARD_END_LEVEL_RANDOM = "accumulation_reward_end_level_random";
    static constexpr std::string_view MAX_TURN_ACCUMULATION_REWARD_END_LEVEL_RANDOM =
        "max_turn_accumulation_reward_end_level_random";

    // Seasons and themes
    static constexpr std::string_view CONFIG_SALE_PACK_HALLOWEEN = "config_sale_pack_halloween";
    static constexpr std::string_view CONFIG_SALE_PACK_BLACK_FRIDAY = "config_sale_pack_black_friday";
    static constexpr std::string_view CONFIG_SALE_PACK_CHRISTMAS = "config_sale_pack_christmas";
    static constexpr std::string_view CONFIG_EVENT_GAME = "config_event_game";
    static constexpr std::string_view GAME_THEME_CONFIG = "game_theme_config";

    // The versus mode
    static constexpr std::string_view TIME_COOL_DOWN_RETURN_PVP1 = "time_cool_down_return_pvp1";
    static constexpr std::string_view TIME_COOL_DOWN_REPLAY_PVP1 = "time_cool_down_replay_pvp1";
    static constexpr std::string_view ON_OFF_PVP1 = "on_off_pvp1";
    static constexpr std::string_view TIME_COOL_DOWN_PVP1_TICKET = "time_cool_down_pvp1_ticket";

    // Single switches
    static constexpr std::string_view ON_OFF_REMOVE_ADS_2 = "on_off_remove_ads_2";
    static constexpr std::string_view TEST_LEVEL_CAGE_BOOM_VER2 = "test_level_cage_boom_ver2";
    // "sence" is the spelling of the key itself.
    static constexpr std::string_view SENCE_GAMEPLAY_OLD = "sence_gameplay_old";
    static constexpr std::string_view DEFAULT_NUM_ADD_STAND = "default_num_add_stand";
    static constexpr std::string_view ENABLE_HARD_LEVEL_SET = "enable_hard_level_set";

    // When each offer pack shows, and how long the packs wait for one another
    static constexpr std::string_view TIME_SHOW_BEGINER_PACK = "time_show_beginer_pack";
    // Contained in no other key: the next one has "big_" in the middle, so the two packs are timed
    // by separate entries.
    static constexpr std::string_view TIME_SHOW_REMOVE_ADS_PACK = "time_show_remove_ads_pack";
    static constexpr std::string_view TIME_SHOW_BIG_REMOVE_ADS_PACK = "time_show_big_remove_ads_pack";
    static constexpr std::string_view TIME_SHOW_PICK_ONE_CHOICE_PACK = "time_show_pick_one_choice_pack";
    static constexpr std::string_view TIME_SHOW_SALE_COIN_PACK = "time_show_sale_coin_pack";
    static constexpr std::string_view TIME_SHOW_WEEKLY_SALE_PACK = "time_show_weekly_sale_pack";
    static constexpr std::string_view TIME_SHOW_DAILY_OFFER_PACK = "time_show_daily_offer_pack";
    static constexpr std::string_view TIME_SHOW_ITEM_SALE_PACK = "time_show_item_sale_pack";
    // Differs from TIME_SHOW_SALE_COIN_PACK only in the order of two words. They are separate
    // keys, and using one for the other still compiles.
    static constexpr std::string_view TIME_SHOW_COIN_SALE_PACK = "time_show_coin_sale_pack";
    static constexpr std::string_view TIME_SHOW_NOEL_SALE_PACK = "time_show_noel_sale_pack";
    static constexpr std::string_view COOL_DOWN_SHOW_OFFER_PACK = "cool_down_show_offer_pack";
};
