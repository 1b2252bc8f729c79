/*
 * Gives popup and shop templates one compile-time constant each, so code that loads them shares a
 * single spelling of the path. There is no state and no function here; the constants can be used
 * without creating a PathPrefabs. Each view points at a string literal, which lasts for the whole
 * run, so it can be kept or passed on without copying. The compiler does not check the text
 * against the resources, so a template that is moved or renamed needs its literal changed with it.
 */
#pragma once

#include <string_view>

/// Resource paths of the kit's popups, each a template under "UI/Popups/", and of its shop.
struct PathPrefabs {
    // General boxes
    static constexpr std::string_view CONFIRM_POPUP = "UI/Popups/ConfirmBox";
    // The usual pattern turns the constant's words into capitalised ones, WAITING_BOX into
    // WaitingBox. CONFIRM_POPUP, which ends in ConfirmBox, breaks it, so a path cannot be worked
    // out from a constant's name.
    static constexpr std::string_view WAITING_BOX = "UI/Popups/WaitingBox";
    static constexpr std::string_view AD_BREAK_BOX = "UI/Popups/AdBreakBox";
    static constexpr std::string_view RATE_GAME_BOX = "UI/Popups/RateGameBox";
    // The text, not the constant's name, is the path. Here the two are spelled differently, so
    // take the path from the constant instead of typing it by hand.
    static constexpr std::string_view PAUSE_BOX = "UI/Popups/PasueBox";
    static constexpr std::string_view SETTING_BOX = "UI/Popups/SettingBox";
    static constexpr std::string_view NOTIFICATION_BOX = "UI/Popups/NotificationBox";
    static constexpr std::string_view LANGUAGE_BOX = "UI/Popups/LanguageBox";
    // An abbreviation keeps only its first capital in the path: GDPR gives Gdpr, as PVP gives Pvp
    // further down. Where resource names are case-sensitive, GDPRBox would be a different name.
    static constexpr std::string_view GDPR_BOX = "UI/Popups/GdprBox";
    static constexpr std::string_view TRACKING_PERMISSION_BOX = "UI/Popups/TrackingPermissionBox";
    static constexpr std::string_view NO_INTERNET_BOX = "UI/Popups/NoInternetBox";
    static constexpr std::string_view RESTORE_PURCHASE_BOX = "UI/Popups/RestorePurchaseBox";

    // The level's own flow
    static constexpr std::string_view WIN_BOX = "UI/Popups/WinBox";
    static constexpr std::string_view LOSE_BOX = "UI/Popups/LoseBox";
    static constexpr std::string_view REVIVE_BOX = "UI/Popups/ReviveBox";
    static constexpr std::string_view QUIT_LEVEL_BOX = "UI/Popups/QuitLevelBox";
    static constexpr std::string_view STAY_ON_QUIT_BOX = "UI/Popups/StayOnQuitBox";
    static constexpr std::string_view REPLAY_LEVEL_BOX = "UI/Popups/ReplayLevelBox";
    static constexpr std::string_view CHOOSE_LEVEL_BOX = "UI/Popups/ChooseLevelBox";
    static constexpr std::string_view OPEN_FEATURE_BOX = "UI/Popups/OpenFeatureBox";
    static constexpr std::string_view TUTORIAL_BOX = "UI/Popups/TutorialBox";

    // Coins, items and skins
    static constexpr std::string_view NOT_ENOUGH_COIN_BOX = "UI/Popups/NotEnoughCoinBox";
    static constexpr std::string_view REWARD_BOX = "UI/Popups/RewardBox";
    // A path of its own, not a variant of REWARD_BOX: the two literals share no text in code, so
    // changing one leaves the other as it was.
    static constexpr std::string_view X_REWARD_BOX = "UI/Popups/XRewardBox";
    static constexpr std::string_view BUY_ITEM_BOX = "UI/Popups/BuyItemBox";
    // As with PAUSE_BOX, the literal has to match the resource letter for letter; changing the
    // spelling here alone would make it name a different resource.
    static constexpr std::string_view SUGGET_BUY_ITEM_BOX = "UI/Popups/SuggetBuyItemBox";
    static constexpr std::string_view UNLOCK_ITEM_BOX = "UI/Popups/UnlockItemBox";
    static constexpr std::string_view REFILL_HEALTH_BOX = "UI/Popups/RefillHealthBox";
    static constexpr std::string_view SKIN_BOX = "UI/Popups/SkinBox";
    static constexpr std::string_view THEME_BOX = "UI/Popups/ThemeBox";

    // Offer packs
    static constexpr std::string_view BEGINER_PACK_BOX = "UI/Popups/BeginerPackBox";
    static constexpr std::string_view REMOVE_ADS_BOX = "UI/Popups/RemoveAdsBox";
    static constexpr std::string_view BIG_REMOVE_ADS_BOX = "UI/Popups/BigRemoveAdsBox";
    static constexpr std::string_view PICK_ONE_CHOICE_BOX = "UI/Popups/PickOneChoiceBox";
    static constexpr std::string_view SALE_COIN_PACK_BOX = "UI/Popups/SaleCoinPackBox";
    static constexpr std::string_view WEEKLY_SALE_BOX = "UI/Popups/WeeklySaleBox";
    static constexpr std::string_view DAILY_OFFER_BOX = "UI/Popups/DailyOfferBox";
    static constexpr std::string_view ITEM_SALE_BOX = "UI/Popups/ItemSaleBox";
    static constexpr std::string_view COIN_SALE_BOX = "UI/Popups/CoinSaleBox";
    static constexpr std::string_view NOEL_SALE_BOX = "UI/Popups/NoelSaleBox";
    static constexpr std::string_view VIDEO_GIRL_BOX = "UI/Popups/VideoGirlBox";

    // Meta features
    static constexpr std::string_view DAILY_LOGIN_BOX = "UI/Popups/DailyLoginBox";
    static constexpr std::string_view STAR_CHEST_BOX = "UI/Popups/StarChestBox";
    static constexpr std::string_view LEVEL_CHEST_BOX = "UI/Popups/LevelChestBox";
    static constexpr std::string_view LUCKY_SPIN_BOX = "UI/Popups/LuckySpinBox";
    static constexpr std::string_view WEEKLY_CHALLENGE_BOX = "UI/Popups/WeeklyChallengeBox";
    static constexpr std::string_view ROYAL_PASS_BOX = "UI/Popups/RoyalPassBox";
    static constexpr std::string_view RACE_EVENT_BOX = "UI/Popups/RaceEventBox";
    static constexpr std::string_view PVP_BOX = "UI/Popups/PvpBox";
    static constexpr std::string_view SEASON_ENDED_BOX = "UI/Popups/SeasonEndedBox";
    static constexpr std::string_view HOME_DECOR_BOX = "UI/Popups/HomeDecorBox";

    // The one path directly under "UI/" and not "UI/Popups/", so code that adds or strips the
    // popup prefix cannot treat it like the others.
    static constexpr std::string_view SHOP_BOX = "UI/ShopBox";
};
