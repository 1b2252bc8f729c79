#pragma once

#include <string_view>

class IntVariable;
class Vector2Variable;
class LevelDataContainer;
class BoosterDataObserver;
class LevelBoosterObserver;
class IAPDataContainer;
class GameSetting;
class LevelObserver;
class ScrewBoxesObserver;

/// The data assets that components share, each the one instance of its file under assets/Data/ (see DataAssets):
/// what one holder writes into it, every other holder sees.
namespace SharedAssets {

/// The player's current level, saved under "Current Level".
IntVariable& CurrentLevel();
/// The canvas measures: its size, its size after the scaler, its scale, and the reference device's canvas size.
Vector2Variable& CanvasSize();
Vector2Variable& CanvasSizeAfterScaler();
Vector2Variable& CanvasScale();
Vector2Variable& ReferenceCanvasSize();
/// The range of authored levels and where play loops.
LevelDataContainer& LevelData();
/// The coin price of each booster.
BoosterDataObserver& BoosterData();
/// The boosters used in the current level.
LevelBoosterObserver& LevelBoosters();
/// The older shop's packages.
IAPDataContainer& IAPData();
/// The player's settings.
GameSetting& GameSettings();
/// How far the current screw level has come.
LevelObserver& LevelProgress();
/// The screw puzzle's level, saved apart from the block game's under "Current Screw Level".
IntVariable& ScrewCurrentLevel();
/// The screw puzzle's box counters: locked boxes and screws waiting in ports.
ScrewBoxesObserver& ScrewBoxes();

inline constexpr std::string_view kFolder = "Data/";

}  // namespace SharedAssets
