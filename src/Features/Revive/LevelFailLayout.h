#pragma once

class LevelFail;
class Node;

/// The older fail panel: the heart or streak warning over continue-for-coins and give-up.
LevelFail& BuildLevelFailLayout(Node& root);
/// Makes the panel loadable by its view's name.
void RegisterLevelFailView();
