#pragma once

#include <string_view>

/// The kit's advert placement names, as the analytics reports them. The game's own placements are those of
/// AdsManager; these belong to the kit's campaign screens.
struct AdsPlacement {
    struct Interstitials {
        static constexpr std::string_view LEVEL_CAMPAIN_FAIL = "level_campain_fail";
        static constexpr std::string_view RESUME_CAMPAIN = "resume_campain";
        static constexpr std::string_view STAY_ON_QUIT_POPUP_CAMPAIN = "stay_on_quit_popup_campain";
        static constexpr std::string_view QUIT_LEVEL_CAMPAIN = "quit_level_campain";
        static constexpr std::string_view NEXT_LEVEL_CAMPAIN = "next_level_campain";
        static constexpr std::string_view REPLAY_LEVEL_CAMPAIN = "replay_level_campain";
    };

    struct VideoReward {
        static constexpr std::string_view REVIVE_VIDEO = "revive_video";
        /// Followed by the shop item's id.
        static constexpr std::string_view VIDEO_IN_SHOP_ = "video_in_shop_";
        static constexpr std::string_view VIDEO_COIN_IN_SHOP = "video_coin_in_shop";
        static constexpr std::string_view ADD_HEALTH = "add_health";
        static constexpr std::string_view VIDEO_GIRL = "video_girl";
        static constexpr std::string_view X_REWARD = "x_reward";
        static constexpr std::string_view X_COIN_WIN_LEVEL = "x_coin_win_level";
        static constexpr std::string_view BUY_ITEM_VIDEO_NORMAL = "buy_item_video_normal";
        static constexpr std::string_view BUY_ITEM_IN_POPUP_SUGGET = "buy_item_in_popup_sugget";
    };
};
