#pragma once

class LuckyWheelScreen;
class Node;

/// The lucky wheel over `parent` (a stretched node of the older menu), in the game's popup look: an eight-coloured
/// wheel under a pointer, the roll button and the close button. It starts closed.
LuckyWheelScreen& BuildLuckyWheelScreen(Node& parent);
