#pragma once

class MultiPhaseLevelUI;
class Node;
class ScrewPuzzleController;

/// The screw puzzle's interface over `canvas`, handed to its controller: the level's caption and the retry button
/// along the top, the bar of a level in phases under them, the booster buttons along the bottom, and the popups of
/// the win and the loss.
void BuildScrewPuzzleHud(Node& canvas, ScrewPuzzleController& controller, MultiPhaseLevelUI& phases);
