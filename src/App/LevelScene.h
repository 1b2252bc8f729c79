#pragma once

class Node;
class Scene;

/// "Game", the level scene that loads on top of the menu scene: the board's camera and light, the level loader and
/// the level's referee, counter and finger input. `menuBackdrop` is the menu's full-screen backdrop, which steps
/// aside while a level is on screen (the board's camera paints the same sky behind it). Loaded on its own, it brings
/// the configuration and measures that it would otherwise find loaded, and views of its own for the HUD and the
/// level's popups; without `withViews` it leaves the interface to the scene that builds on it.
void BuildLevelScene(Scene& scene, Node* menuBackdrop, bool withViews = true);
/// Puts every shipped level in the catalogue, ready for the loader.
void RegisterLevels();
