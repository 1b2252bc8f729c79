#pragma once

#include <cstdint>
#include <string_view>

/// Constants of the remote-configuration scheme that the kit keeps beside the game's own.
struct RemoteConfigKey {
    /// The default scramble key of the kit's preferences store. Every entry written under one key reads back only
    /// under the same key, so this value may never change; a build that wants another one sets it at start (see
    /// DatabaseManager::SetScrambleKey) rather than storing it anywhere near the data.
    static constexpr int32_t EncyptionStringKey = 0x2B6E4D93;

    // The keys of an earlier remote scheme, each spelt as its own name. Nothing reads them now; they record what
    // older builds asked the service for.
    static constexpr std::string_view metadata_path = "metadata_path";
    static constexpr std::string_view ab_testing_group = "ab_testing_group";
    static constexpr std::string_view ad_start = "ad_start";
    static constexpr std::string_view streak_level = "streak_level";
    static constexpr std::string_view ad_delay = "ad_delay";
    static constexpr std::string_view new_images = "new_images";
    static constexpr std::string_view puzzle_level = "puzzle_level";
    static constexpr std::string_view booster_tut = "booster_tut";
    static constexpr std::string_view merge_anim = "merge_anim";
    static constexpr std::string_view new_lvl_comp = "new_lvl_comp";
    static constexpr std::string_view mult_lvl_num = "mult_lvl_num";
    static constexpr std::string_view spcl_itm_lvl = "spcl_itm_lvl";
    static constexpr std::string_view rate_level = "rate_level";
    static constexpr std::string_view new_prop_pck = "new_prop_pck";
    static constexpr std::string_view show_collection = "show_collection";
    static constexpr std::string_view less_ui = "less_ui";
    static constexpr std::string_view iap_offr_lvl = "iap_offr_lvl";
    static constexpr std::string_view enable_admob = "enable_admob";
    static constexpr std::string_view enable_notif = "enable_notif";
    static constexpr std::string_view special_cube = "special_cube";
    static constexpr std::string_view snap_persp = "snap_persp";
    static constexpr std::string_view snap_ortho = "snap_ortho";
    static constexpr std::string_view tray_up = "tray_up";
    static constexpr std::string_view show_timer = "show_timer";
    static constexpr std::string_view req_internet = "req_internet";
    static constexpr std::string_view mid_level_ad = "mid_level_ad";
    static constexpr std::string_view qck_tiers = "qck_tiers";
    static constexpr std::string_view qck_ad_delay = "qck_ad_delay";
    static constexpr std::string_view qck_ad_tiers = "qck_ad_tiers";
    static constexpr std::string_view enable_crates = "enable_crates";
    static constexpr std::string_view enable_prop_crate = "enable_prop_crate";
    static constexpr std::string_view enable_panda = "enable_panda";
};
