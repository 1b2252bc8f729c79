#include "App/Scenes.h"

#include "Platform/Scene/Scene.h"

namespace {
constexpr std::string_view kBackdropScene = "Backdrop";
}

void RegisterScenes() {
    // Until the game's own scenes stand, the window shows the backdrop alone.
    SceneManager::Register(std::string(kBackdropScene), [](Scene&) {});
}

std::string_view FirstScene() { return kBackdropScene; }
