#pragma once

class Node;
class Scene;
class UIRect;

// The parts of the older screens' two scenes that the menu popups, the lives line, the shop and the weekly tasks
// bring: their popups in the scene's popup holder, their counters over them, and their services.

/// The older menu: the weekly tasks and the lives refill; the menu popups, the lives shop and the shop in
/// `holder`; the lives counter along the top of `canvas`, over the popups, with a coin counter beside it unless
/// the canvas holds one already.
void BuildRouteMenuParts(Scene& scene, UIRect& canvas, Node& holder);

/// The older level's purchase popups: the shop, the lives shop, the earnings and the developer popup.
void BuildRouteLevelParts(Scene& scene, Node& holder);
