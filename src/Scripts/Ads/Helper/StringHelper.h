/*
 * Holds the texts under which values are kept, together with level resource paths and analytics
 * property names, and has no logic of its own. The segment code uses CURRENT_SEGMENT in two roles,
 * as remote key in SegmentData::Init and as preference in SegmentController, so changing its text
 * changes both. Most members are compile-time views of literals and cannot be reassigned; the last
 * group are std::string objects, which can. A value saved under one text is not found under
 * another, so renaming a text abandons what players have stored.
 */
#pragma once

#include <string>
#include <string_view>

/// The kit's preference keys, by topic. Keys that end in "_" are filled with an id or a number: the text names its
/// place with "{0}".
struct StringHelper {
    // Sound, music, vibration and notification switches
    static constexpr std::string_view ONOFF_SOUND = "ONOFF_SOUND";
    // Each switch has a key of its own, so changing one leaves the other three as they were.
    static constexpr std::string_view ONOFF_MUSIC = "ONOFF_MUSIC";
    static constexpr std::string_view ONOFF_VIBRATION = "ONOFF_VIBRATION";
    static constexpr std::string_view ONOFF_NOTIFICATION = "ONOFF_NOTIFICATION";

    // Installation and cloud sync
    static constexpr std::string_view FIRST_TIME_INSTALL = "FIRST_TIME_INSTALL";
    static constexpr std::string_view IS_REINSTALL_SYNC_DATA = "IS_REINSTALL_SYNC_DATA";
    // The text is not the constant's name in capitals, so a search of stored data has to use this
    // spelling.
    static constexpr std::string_view LAST_TIME_SYNC_NAME = "lasttimesyncname";
    static constexpr std::string_view VERSION_FIRST_INSTALL = "VERSION_FIRST_INSTALL";
    // Differs from LAST_TIME_SYNC_NAME in its capitals as well as its ending; the two are separate
    // values.
    static constexpr std::string_view LAST_TIME_SYNC = "lastTimeSync";

    // The same text as the advert facade's remove-ads flag
    static constexpr std::string_view REMOVE_ADS = "REMOVE_ADS";

    // Level progress
    static constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
    // CURRENT_LEVEL's text is the beginning of this one, yet they are two keys; code that matched
    // keys by prefix would confuse them.
    static constexpr std::string_view CURRENT_LEVEL_PLAY = "CURRENT_LEVEL_PLAY";
    static constexpr std::string_view MAX_LEVEL_PLAYED = "MAX_LEVEL_PLAYED";
    // A single count with no place for a level in its text, so it is not kept level by level; the
    // same holds for the replay count below.
    static constexpr std::string_view NUMBER_LOSE_LEVEL = "NUMBER_LOSE_LEVEL";
    static constexpr std::string_view NUMBER_REPLAY_LEVEL = "NUMBER_REPLAY_LEVEL";

    // Resource paths of the levels, filled with the level
    static constexpr std::string_view PATH_LEVEL = "Levels/Level_{0}";
    // The one level path without an underscore before the number: level 12 gives
    // "NewLevel/Level12", where PATH_LEVEL gives "Levels/Level_12".
    static constexpr std::string_view PATH_NEW_LEVEL = "NewLevel/Level{0}";
    static constexpr std::string_view PATH_MAP = "Maps/Map_{0}";
    // The file part is the same as in PATH_LEVEL and PATH_TEST_LEVEL, so only the folder tells the
    // three apart: level 12 is "Level_12" in each.
    static constexpr std::string_view PATH_HARD_LEVEL = "HardLevels/Level_{0}";
    static constexpr std::string_view PATH_TEST_LEVEL = "TestLevels/Level_{0}";

    // Revenue and interstitials of the first two days
    static constexpr std::string_view LOGGED_REVENUE_CENTS = "logged_revenue_cents";
    // The three keys ending in "d0" return below with "d1", which keeps the two days' figures from
    // overwriting each other. The logged cents have no day in their key and so are one value for
    // both.
    static constexpr std::string_view PREVIOUS_REVENUE_D0 = "previous_revenue_d0";
    static constexpr std::string_view REVENUE_D0 = "revenue_d0";
    static constexpr std::string_view NUMBER_OF_DISPLAYED_INTERSTITIAL_D0 = "number_of_displayed_interstitial_d0";
    static constexpr std::string_view PREVIOUS_REVENUE_D1 = "previous_revenue_d1";
    static constexpr std::string_view REVENUE_D1 = "revenue_d1";
    static constexpr std::string_view NUMBER_OF_DISPLAYED_INTERSTITIAL_D1 = "number_of_displayed_interstitial_d1";

    // Analytics user properties (the paying type shares the retention's name, so one replaces the other)
    static constexpr std::string_view RETENTION_D = "retent_type";
    static constexpr std::string_view DAYS_PLAYED = "days_played";
    static constexpr std::string_view PAYING_TYPE = "retent_type";
    // A different text from the CURRENT_LEVEL preference, so setting one does not set the other.
    static constexpr std::string_view LEVEL = "level";

    // Opening the game and rating it
    static constexpr std::string_view NUMBER_OPEN_GAME = "NUMBER_OPEN_GAME";
    // Kept beside FIRST_DAY_OPEN_GAME as a separate value, so the last opening can be overwritten
    // without losing the first.
    static constexpr std::string_view LAST_TIME_OPEN_GAME = "LAST_TIME_OPEN_GAME";
    static constexpr std::string_view FIRST_DAY_OPEN_GAME = "FIRST_DAY_OPEN_GAME";
    static constexpr std::string_view IS_RATED = "IS_RATED";
    static constexpr std::string_view LEVEL_SHOWED_RATE = "LEVEL_SHOWED_RATE";
    // A separate value from LEVEL_SHOWED_RATE, so one can change while the other stays.
    static constexpr std::string_view NUMBER_SHOWED_RATE = "NUMBER_SHOWED_RATE";

    // Boosters: counts, unlocks and adverts watched for them (the last three filled with the booster)
    static constexpr std::string_view CURRENT_NUM_RETURN = "CURRENT_NUM_RETURN";
    // The seven counts have a written-out key each instead of a number in the text. CoreGameConfig
    // starts with eight booster entries, so the counts do not pair off one to one with them.
    static constexpr std::string_view CURRENT_NUM_ADD_STAND = "CURRENT_NUM_ADD_STAND";
    static constexpr std::string_view CURRENT_NUM_SHUFFLE = "CURRENT_NUM_SHUFFLE";
    static constexpr std::string_view CURRENT_NUM_HINT = "CURRENT_NUM_HINT";
    static constexpr std::string_view CURRENT_NUM_MAGNET = "CURRENT_NUM_MAGNET";
    static constexpr std::string_view CURRENT_NUM_FREEZE_TIME = "CURRENT_NUM_FREEZE_TIME";
    static constexpr std::string_view CURRENT_NUM_ADD_TIME = "CURRENT_NUM_ADD_TIME";
    // Filled with 3 this becomes "IS_UNLOCKED_BOOTS_3". Used unfilled, it would be one key shared
    // by the boosters.
    static constexpr std::string_view IS_UNLOCKED_BOOTS_ = "IS_UNLOCKED_BOOTS_{0}";
    // BootsData has a daily cap on adverts and a spacing between them; checking such rules takes a
    // count and a last time for each booster, which this key and the next have room for.
    static constexpr std::string_view NUM_VIDEO_WATCHED_BOOTS_ = "NUM_VIDEO_WATCHED_BOOTS_{0}";
    static constexpr std::string_view LAST_TIME_WATCH_VIDEO_BOOTS_ = "LAST_TIME_WATCH_VIDEO_BOOTS_{0}";

    // Skins, themes and backgrounds
    static constexpr std::string_view CURRENT_SKIN = "CURRENT_SKIN";
    // No place for an id, so whatever is owned has to fit in this one value; the advert count
    // below has a key for each skin instead.
    static constexpr std::string_view OWNED_SKINS = "OWNED_SKINS";
    static constexpr std::string_view NEW_SKIN_UNLOCKED = "NEW_SKIN_UNLOCKED";
    static constexpr std::string_view NUM_VIDEO_WATCHED_SKIN_ = "NUM_VIDEO_WATCHED_SKIN_{0}";
    static constexpr std::string_view CURRENT_THEME = "CURRENT_THEME";
    // The theme keys repeat the skin keys' pattern, with texts of their own, so a skin and a theme
    // with the same id do not collide.
    static constexpr std::string_view OWNED_THEMES = "OWNED_THEMES";
    static constexpr std::string_view NEW_THEME_UNLOCKED = "NEW_THEME_UNLOCKED";
    // Filled with 2 this becomes "NUM_VIDEO_WATCHED_THEME_2", which differs from the skin key for
    // 2 only in the word before the number.
    static constexpr std::string_view NUM_VIDEO_WATCHED_THEME_ = "NUM_VIDEO_WATCHED_THEME_{0}";
    static constexpr std::string_view CURRENT_BACKGROUND = "CURRENT_BACKGROUND";
    // Backgrounds have only a current and an owned key, with no unlock mark and no advert count
    // like those of skins and themes.
    static constexpr std::string_view OWNED_BACKGROUNDS = "OWNED_BACKGROUNDS";

    // Offer packs: bought, last shown and how often, for each pack; then the packs' own state
    static constexpr std::string_view IS_BOUGHT_BEGINER_PACK = "IS_BOUGHT_BEGINER_PACK";
    // The pattern for a pack is three keys that differ only in their beginning. The spelling
    // "BEGINER" is part of the stored text.
    static constexpr std::string_view LAST_TIME_SHOW_BEGINER_PACK = "LAST_TIME_SHOW_BEGINER_PACK";
    static constexpr std::string_view NUMBER_SHOWED_BEGINER_PACK = "NUMBER_SHOWED_BEGINER_PACK";
    static constexpr std::string_view IS_BOUGHT_REMOVE_ADS_PACK = "IS_BOUGHT_REMOVE_ADS_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_REMOVE_ADS_PACK = "LAST_TIME_SHOW_REMOVE_ADS_PACK";
    static constexpr std::string_view NUMBER_SHOWED_REMOVE_ADS_PACK = "NUMBER_SHOWED_REMOVE_ADS_PACK";
    // Not a variant of the remove-ads pack's keys but a second set: buying state and showings of
    // the two packs are held apart.
    static constexpr std::string_view IS_BOUGHT_BIG_REMOVE_ADS_PACK = "IS_BOUGHT_BIG_REMOVE_ADS_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_BIG_REMOVE_ADS_PACK = "LAST_TIME_SHOW_BIG_REMOVE_ADS_PACK";
    static constexpr std::string_view NUMBER_SHOWED_BIG_REMOVE_ADS_PACK = "NUMBER_SHOWED_BIG_REMOVE_ADS_PACK";
    static constexpr std::string_view IS_BOUGHT_PICK_ONE_CHOICE_PACK = "IS_BOUGHT_PICK_ONE_CHOICE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_PICK_ONE_CHOICE_PACK = "LAST_TIME_SHOW_PICK_ONE_CHOICE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_PICK_ONE_CHOICE_PACK = "NUMBER_SHOWED_PICK_ONE_CHOICE_PACK";
    // Easily mistaken for COIN_SALE_PACK further down. They are two packs with three keys each, as
    // SaleConfig has both saleCoinPack and coinSalePack.
    static constexpr std::string_view IS_BOUGHT_SALE_COIN_PACK = "IS_BOUGHT_SALE_COIN_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_SALE_COIN_PACK = "LAST_TIME_SHOW_SALE_COIN_PACK";
    static constexpr std::string_view NUMBER_SHOWED_SALE_COIN_PACK = "NUMBER_SHOWED_SALE_COIN_PACK";
    static constexpr std::string_view IS_BOUGHT_WEEKLY_SALE_PACK = "IS_BOUGHT_WEEKLY_SALE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_WEEKLY_SALE_PACK = "LAST_TIME_SHOW_WEEKLY_SALE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_WEEKLY_SALE_PACK = "NUMBER_SHOWED_WEEKLY_SALE_PACK";
    static constexpr std::string_view IS_BOUGHT_DAILY_OFFER_PACK = "IS_BOUGHT_DAILY_OFFER_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_DAILY_OFFER_PACK = "LAST_TIME_SHOW_DAILY_OFFER_PACK";
    static constexpr std::string_view NUMBER_SHOWED_DAILY_OFFER_PACK = "NUMBER_SHOWED_DAILY_OFFER_PACK";
    static constexpr std::string_view IS_BOUGHT_ITEM_SALE_PACK = "IS_BOUGHT_ITEM_SALE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_ITEM_SALE_PACK = "LAST_TIME_SHOW_ITEM_SALE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_ITEM_SALE_PACK = "NUMBER_SHOWED_ITEM_SALE_PACK";
    // The words are in the other order than in SALE_COIN_PACK; swapping the two would read another
    // pack's state.
    static constexpr std::string_view IS_BOUGHT_COIN_SALE_PACK = "IS_BOUGHT_COIN_SALE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_COIN_SALE_PACK = "LAST_TIME_SHOW_COIN_SALE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_COIN_SALE_PACK = "NUMBER_SHOWED_COIN_SALE_PACK";
    static constexpr std::string_view IS_BOUGHT_NOEL_SALE_PACK = "IS_BOUGHT_NOEL_SALE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_NOEL_SALE_PACK = "LAST_TIME_SHOW_NOEL_SALE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_NOEL_SALE_PACK = "NUMBER_SHOWED_NOEL_SALE_PACK";
    // From here on the packs have keys but no window in SaleConfig, whose ten members end with the
    // noel pack.
    static constexpr std::string_view IS_BOUGHT_HALLOWEEN_SALE_PACK = "IS_BOUGHT_HALLOWEEN_SALE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_HALLOWEEN_SALE_PACK = "LAST_TIME_SHOW_HALLOWEEN_SALE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_HALLOWEEN_SALE_PACK = "NUMBER_SHOWED_HALLOWEEN_SALE_PACK";
    static constexpr std::string_view IS_BOUGHT_BLACK_FRIDAY_SALE_PACK = "IS_BOUGHT_BLACK_FRIDAY_SALE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_BLACK_FRIDAY_SALE_PACK = "LAST_TIME_SHOW_BLACK_FRIDAY_SALE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_BLACK_FRIDAY_SALE_PACK = "NUMBER_SHOWED_BLACK_FRIDAY_SALE_PACK";
    // Separate from the noel pack's three keys, so neither pack's state stands for the other's.
    static constexpr std::string_view IS_BOUGHT_CHRISTMAS_SALE_PACK = "IS_BOUGHT_CHRISTMAS_SALE_PACK";
    static constexpr std::string_view LAST_TIME_SHOW_CHRISTMAS_SALE_PACK = "LAST_TIME_SHOW_CHRISTMAS_SALE_PACK";
    static constexpr std::string_view NUMBER_SHOWED_CHRISTMAS_SALE_PACK = "NUMBER_SHOWED_CHRISTMAS_SALE_PACK";
    // An end time is kept for this pack and, as COIN_SALE_END_TIME, for the coin sale; the other
    // packs have no such key here.
    static constexpr std::string_view END_TIME_BEGINER_PACK = "END_TIME_BEGINER_PACK";
    static constexpr std::string_view DAILY_OFFER_DAY = "DAILY_OFFER_DAY";
    // The index and DAILY_OFFER_DAY are two preferences, so code that moves to another offer has
    // to write both to keep them in step.
    static constexpr std::string_view DAILY_OFFER_INDEX = "DAILY_OFFER_INDEX";
    static constexpr std::string_view WEEKLY_SALE_WEEK = "WEEKLY_SALE_WEEK";
    static constexpr std::string_view PICK_ONE_CHOICE_SELECTED = "PICK_ONE_CHOICE_SELECTED";
    static constexpr std::string_view ITEM_SALE_ITEM = "ITEM_SALE_ITEM";
    static constexpr std::string_view COIN_SALE_END_TIME = "COIN_SALE_END_TIME";
    static constexpr std::string_view LAST_TIME_WATCH_VIDEO_GIRL = "LAST_TIME_WATCH_VIDEO_GIRL";
    static constexpr std::string_view NUMBER_WATCH_VIDEO_GIRL = "NUMBER_WATCH_VIDEO_GIRL";
    // Only a count, without a last time like the one the video girl has.
    static constexpr std::string_view NUMBER_WATCH_X_COIN_WIN_LEVEL = "NUMBER_WATCH_X_COIN_WIN_LEVEL";

    // Advert counters and the last times of each kind
    static constexpr std::string_view NUMBER_OF_ADS_IN_DAY = "NUMBER_OF_ADS_IN_DAY";
    // A value of its own beside the day's count, so starting one again at zero does not clear the
    // other.
    static constexpr std::string_view NUMBER_OF_ADS_IN_PLAY = "NUMBER_OF_ADS_IN_PLAY";
    static constexpr std::string_view NUMBER_INTER_SHOWED = "NUMBER_INTER_SHOWED";
    static constexpr std::string_view NUMBER_REWARD_SHOWED = "NUMBER_REWARD_SHOWED";
    // A stored count does not fall back to zero by itself at midnight; a day kept beside it gives
    // code something to compare before it goes on counting.
    static constexpr std::string_view LAST_DAY_COUNT_ADS = "LAST_DAY_COUNT_ADS";
    // The last times of interstitials, app-open adverts and collapsing banners are three keys, so
    // a showing of one kind can be recorded without moving the others.
    static constexpr std::string_view LAST_TIME_SHOW_INTER = "LAST_TIME_SHOW_INTER";
    static constexpr std::string_view LAST_TIME_SHOW_APP_OPEN = "LAST_TIME_SHOW_APP_OPEN";
    static constexpr std::string_view LAST_TIME_SHOW_COLLAPSE_BANNER = "LAST_TIME_SHOW_COLLAPSE_BANNER";
    static constexpr std::string_view NUMBER_RV_STORE_IN_DAY = "NUMBER_RV_STORE_IN_DAY";
    static constexpr std::string_view NUMBER_WATCH_VIDEO_REVIVE = "NUMBER_WATCH_VIDEO_REVIVE";
    // ReviveDataConfig has both a cap and a spacing for revive adverts; a spacing takes this last
    // time to check, a cap the count above.
    static constexpr std::string_view LAST_TIME_WATCH_VIDEO_REVIVE = "LAST_TIME_WATCH_VIDEO_REVIVE";

    // Mini-games, the versus mode and home decoration
    static constexpr std::string_view MINI_GAME_UNLOCKED = "MINI_GAME_UNLOCKED";
    // Kept apart from MINI_GAME_UNLOCKED, so that unlocking and showing the unlock can be recorded
    // at different moments.
    static constexpr std::string_view MINI_GAME_UNLOCK_SHOWN = "MINI_GAME_UNLOCK_SHOWN";
    static constexpr std::string_view MINI_GAME_TURN = "MINI_GAME_TURN";
    static constexpr std::string_view MINI_GAME_LAST_TIME_PLAY = "MINI_GAME_LAST_TIME_PLAY";
    static constexpr std::string_view MINI_GAME_HIGH_SCORE = "MINI_GAME_HIGH_SCORE";
    static constexpr std::string_view PVP_TICKET = "PVP_TICKET";
    static constexpr std::string_view PVP_WIN_STREAK = "PVP_WIN_STREAK";
    static constexpr std::string_view PVP_RANK_POINT = "PVP_RANK_POINT";
    // The versus keys do not carry the season in their text, so tickets, streak and rank points
    // are single values that outlast a change of season until something overwrites them.
    static constexpr std::string_view PVP_SEASON = "PVP_SEASON";
    static constexpr std::string_view PVP_LAST_TIME_PLAY = "PVP_LAST_TIME_PLAY";
    static constexpr std::string_view HOME_DECOR_STARS = "HOME_DECOR_STARS";
    static constexpr std::string_view HOME_DECOR_ROOM = "HOME_DECOR_ROOM";

    // Daily login
    static constexpr std::string_view DAILY_LOGIN_DAY = "DAILY_LOGIN_DAY";
    static constexpr std::string_view DAILY_LOGIN_WEEK = "DAILY_LOGIN_WEEK";
    // Day, week and last time are three separate values; writing one does not bring the others up
    // to date.
    static constexpr std::string_view DAILY_LOGIN_LAST_TIME = "DAILY_LOGIN_LAST_TIME";
    static constexpr std::string_view DAILY_LOGIN_CLAIMED_TODAY = "DAILY_LOGIN_CLAIMED_TODAY";
    static constexpr std::string_view DAILY_LOGIN_X_REWARD_CLAIMED = "DAILY_LOGIN_X_REWARD_CLAIMED";

    // Chests (the stars of a level filled with the level)
    static constexpr std::string_view STAR_CHEST_STARS = "STAR_CHEST_STARS";
    static constexpr std::string_view STAR_CHEST_LEVEL = "STAR_CHEST_LEVEL";
    // The star chest and the level chest have separate keys, so opening or filling one does not
    // touch the other.
    static constexpr std::string_view STAR_CHEST_OPENED = "STAR_CHEST_OPENED";
    static constexpr std::string_view LEVEL_CHEST_PROGRESS = "LEVEL_CHEST_PROGRESS";
    static constexpr std::string_view LEVEL_CHEST_LAST_LEVEL = "LEVEL_CHEST_LAST_LEVEL";
    static constexpr std::string_view LEVEL_CHEST_OPENED = "LEVEL_CHEST_OPENED";
    // Filled with 12 this becomes "NUMBER_STARS_LEVEL_12", so each level keeps its own stars,
    // whereas the chests' keys are single values.
    static constexpr std::string_view NUMBER_STARS_LEVEL_ = "NUMBER_STARS_LEVEL_{0}";

    // Challenges and the royal pass
    static constexpr std::string_view WEEKLY_CHALLENGE_WEEK = "WEEKLY_CHALLENGE_WEEK";
    // The weekly challenge has a week beside its progress, where the coin and diamond challenges
    // have an end time.
    static constexpr std::string_view WEEKLY_CHALLENGE_PROGRESS = "WEEKLY_CHALLENGE_PROGRESS";
    static constexpr std::string_view WEEKLY_CHALLENGE_CLAIMED = "WEEKLY_CHALLENGE_CLAIMED";
    static constexpr std::string_view COIN_CHALLENGE_PROGRESS = "COIN_CHALLENGE_PROGRESS";
    static constexpr std::string_view COIN_CHALLENGE_CLAIMED = "COIN_CHALLENGE_CLAIMED";
    static constexpr std::string_view COIN_CHALLENGE_END_TIME = "COIN_CHALLENGE_END_TIME";
    // Spelled in full here, while the matching member of ChallengeConfig is diamodChallenge; a
    // search for one spelling misses the other.
    static constexpr std::string_view DIAMOND_CHALLENGE_PROGRESS = "DIAMOND_CHALLENGE_PROGRESS";
    static constexpr std::string_view DIAMOND_CHALLENGE_CLAIMED = "DIAMOND_CHALLENGE_CLAIMED";
    static constexpr std::string_view DIAMOND_CHALLENGE_END_TIME = "DIAMOND_CHALLENGE_END_TIME";
    static constexpr std::string_view ROYAL_PASS_POINT = "ROYAL_PASS_POINT";
    static constexpr std::string_view ROYAL_PASS_LEVEL = "ROYAL_PASS_LEVEL";
    static constexpr std::string_view ROYAL_PASS_IS_VIP = "ROYAL_PASS_IS_VIP";
    // Free and VIP claims are two values, so a claim on one side does not count as a claim on the
    // other.
    static constexpr std::string_view ROYAL_PASS_CLAIMED_FREE = "ROYAL_PASS_CLAIMED_FREE";
    static constexpr std::string_view ROYAL_PASS_CLAIMED_VIP = "ROYAL_PASS_CLAIMED_VIP";
    // The season is not part of the other royal pass keys, so points, level and claims carry over
    // into a new season unless they are reset.
    static constexpr std::string_view ROYAL_PASS_SEASON = "ROYAL_PASS_SEASON";

    // The race event
    static constexpr std::string_view RACE_EVENT_JOINED = "RACE_EVENT_JOINED";
    static constexpr std::string_view RACE_EVENT_START_TIME = "RACE_EVENT_START_TIME";
    static constexpr std::string_view RACE_EVENT_END_TIME = "RACE_EVENT_END_TIME";
    static constexpr std::string_view RACE_EVENT_PROGRESS = "RACE_EVENT_PROGRESS";
    static constexpr std::string_view RACE_EVENT_RANK = "RACE_EVENT_RANK";
    static constexpr std::string_view RACE_EVENT_CLAIMED = "RACE_EVENT_CLAIMED";
    static constexpr std::string_view RACE_EVENT_OPPONENTS = "RACE_EVENT_OPPONENTS";
    // Opponents and their scores are two values without a place for an opponent's number, so each
    // holds its data for the opponents together.
    static constexpr std::string_view RACE_EVENT_OPPONENT_SCORES = "RACE_EVENT_OPPONENT_SCORES";

    // The player's segment of the remote configuration
    static constexpr std::string_view CURRENT_SEGMENT = "current_segment";

    // Consent and tracking permission
    static constexpr std::string_view GDPR_CONTENT_VALUE = "gdprcontent_value";
    static constexpr std::string_view IS_TRACKED_PREMISSION = "is_tracked_premission";
    // Differs from the key above only by "accept", and both keep the spelling "premission" in the
    // stored text.
    static constexpr std::string_view IS_ACCEPT_TRACKED_PREMISSION = "is_accept_tracked_premission";

    // Plain texts set when the class is first used rather than constants. The scene name is given no text and
    // stays empty.
    static inline std::string OPEN_POPUP_PVP = "open_popup_pvp";
    // These strings are not const: an assignment anywhere changes the key for the whole program
    // until it ends, because an inline static member is a single object.
    static inline std::string TIME_COOLDOWN_FREE_TICKIT = "time_cooldown_free_tickit";
    static inline std::string WAS_CLAIM_REWARD_PVP = "was_claim_reward_pvp";
    static inline std::string FREE_TICKIT_PVP = "free_tickit_pvp";
    static inline std::string OPEN_POPUP_SEASON_ENDED = "open_popup_season_ended";
    static inline std::string CONFIG_ON_OFF_HOME_DECOR = "config_on_off_home_decor";
    // This text and the next two are in capitals like the constants above, while their neighbours
    // are in lower case; the case belongs to the key.
    static inline std::string USED_DECOR_ITEM = "USED_DECOR_ITEM";
    static inline std::string OWNED_DECOR_ITEM = "OWNED_DECOR_ITEM";
    static inline std::string IQ_SCORE = "IQ_SCORE";
    // Lies apart from the noel pack's other three keys, which are constants in the offer group, so
    // a change to that pack's keys has two places to visit.
    static inline std::string NOEL_SALE_PACK_YEAR = "noel_sale_pack_year";
    static inline std::string SENCE_NAME = "";
};
