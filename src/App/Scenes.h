#pragma once

#include <string_view>

class Scene;
class UIViewController;

/// Makes every scene of the game loadable by name.
void RegisterScenes();
/// The scene the game starts in.
std::string_view FirstScene();
/// The services that live for the whole run: made once, on the first load of a menu scene, and kept across loads.
void BuildRunServices(Scene& scene);
/// A menu scene's interface: the backdrop, a canvas whose container holds every view, and the view controller.
UIViewController& BuildViewLayer(Scene& scene);
