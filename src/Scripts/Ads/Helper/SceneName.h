/*
 * Gives six scenes one compile-time spelling each, so that code naming a scene shares the same
 * text; the versus and decoration scenes have names of their own.
 */
#pragma once

#include <string_view>

/// The scene names of the kit's own scenes.
struct SceneName {
    static constexpr std::string_view LOADING_SCENE = "LoadingScene";
    static constexpr std::string_view HOME_SCENE = "HomeScene";
    static constexpr std::string_view GAME_PLAY = "GamePlay";
    static constexpr std::string_view HOME_SCENE_PVP = "HomeScenePvP";
    static constexpr std::string_view GAME_PLAY_PVP1 = "GamePlayPvP1";
    static constexpr std::string_view HOME_SCENE_HOME_DECOR = "HomeSceneHomeDecor";
};
