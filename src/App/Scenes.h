#pragma once

#include <string_view>

/// Makes every scene of the game loadable by name.
void RegisterScenes();
/// The scene the game starts in.
std::string_view FirstScene();
