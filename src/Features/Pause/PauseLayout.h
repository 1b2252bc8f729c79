#pragma once

class Node;
class PauseView;

/// The pause popup: the three switches, the way home, the privacy policy and the version (the developer panel's
/// hidden target); and the give-up panel with what leaving costs.
PauseView& BuildPauseLayout(Node& root);
/// Makes the popup loadable by its view's name.
void RegisterPauseView();
