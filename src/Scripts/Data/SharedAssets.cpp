/*
 * Gives each shared data asset a typed accessor, so that callers need neither its file name nor
 * its folder. Each accessor passes its name to one helper, which adds the folder and asks
 * DataAssets for the instance. Nothing is cached here; the lookup runs on each call.
 */
#include "Scripts/Data/SharedAssets.h"

#include <string>

#include "Kit/Configurations/DataAssets.h"
#include "ScrewPuzzle/Boxes/ScrewBoxesObserver.h"
#include "ScrewPuzzle/LevelObserver.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IAPDataContainer.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/LevelDataContainer.h"
#include "Scripts/Data/Vector2Variable.h"

namespace SharedAssets {
namespace {
// The type and the name are chosen separately at each call, so the compiler cannot tell whether
// they belong together.
template <class T>
T& Shared(std::string_view name) {
    // Both parts become strings because two string views cannot be joined with +; "CurrentLevel"
    // gives "Data/CurrentLevel".
    return DataAssets::Get<T>(std::string(kFolder) + std::string(name));
}
}  // namespace

IntVariable& CurrentLevel() { return Shared<IntVariable>("CurrentLevel"); }
Vector2Variable& CanvasSize() { return Shared<Vector2Variable>("CanvasSize"); }
Vector2Variable& CanvasSizeAfterScaler() { return Shared<Vector2Variable>("CanvasSizeAfterScaler"); }
Vector2Variable& CanvasScale() { return Shared<Vector2Variable>("CanvasScale"); }
Vector2Variable& ReferenceCanvasSize() { return Shared<Vector2Variable>("ReferenceCanvasSize"); }
LevelDataContainer& LevelData() { return Shared<LevelDataContainer>("LevelDataContainer"); }
BoosterDataObserver& BoosterData() { return Shared<BoosterDataObserver>("BoosterDataObserver"); }
LevelBoosterObserver& LevelBoosters() { return Shared<LevelBoosterObserver>("LevelBoosterObserver"); }
IAPDataContainer& IAPData() { return Shared<IAPDataContainer>("IAPDataContainer"); }
GameSetting& GameSettings() { return Shared<GameSetting>("GameSetting"); }
LevelObserver& LevelProgress() { return Shared<LevelObserver>("LevelObserver"); }
// The same type as CurrentLevel but another asset, so the two level numbers change independently.
IntVariable& ScrewCurrentLevel() { return Shared<IntVariable>("ScrewCurrentLevel"); }
ScrewBoxesObserver& ScrewBoxes() { return Shared<ScrewBoxesObserver>("ScrewBoxesObserver"); }

}  // namespace SharedAssets
