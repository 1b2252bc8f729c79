#pragma once

#include <string_view>

class Scene;

/// The first scene: the loading screen, start-up's remote configuration and the consent step. It loads the menu
/// scene beside itself once both have answered, and unloads itself when its bar is full.
inline constexpr std::string_view kLoadingScene = "Loading";

void BuildLoadingScene(Scene& scene);
