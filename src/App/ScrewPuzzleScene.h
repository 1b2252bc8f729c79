#pragma once

#include <string_view>

/// The screw puzzle, playable beside the block game: turn a model, take its screws out into boxes of their colour,
/// and let its parts fall away. Nothing in the game leads to it; it starts only by name, with a level number of its
/// own, and keeps its progress in a data folder of its own.
inline constexpr std::string_view kScrewPuzzleScene = "ScrewPuzzle";

void RegisterScrewPuzzleScene();
/// Whether `scene` is the screw puzzle's, and so keeps its own data folder when none is given.
bool IsScrewPuzzleScene(std::string_view scene);
