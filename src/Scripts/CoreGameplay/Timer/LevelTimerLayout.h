#pragma once

class LevelTimeCounter;
class Node;

/// Builds the level timer under `parent` (a UI node stretched over a canvas): the timer at the top centre with its
/// clock and "mm:ss" label, the freeze booster's missile, burst, snowfall, frost and progress bar, and the extra-time
/// presentation's dimmer, air-drop crate, loadout icons, flying clocks, cloud bursts and "+ N" badge. Everything but
/// the timer starts hidden; the returned component has every field filled.
LevelTimeCounter& BuildLevelTimerLayout(Node& parent);
