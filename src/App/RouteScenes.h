#pragma once

#include <string_view>

/// The older menu and level screens, kept runnable beside the game: their popups open and close by route. Nothing in
/// the game leads to them; they start only by name, and keep their progress in a data folder of their own.
inline constexpr std::string_view kRouteMenuScene = "RouteMenu";
inline constexpr std::string_view kRouteLevelScene = "RouteLevel";

void RegisterRouteScenes();
/// Whether `scene` is one of them, and so keeps its own data folder when none is given.
bool IsRouteScene(std::string_view scene);
