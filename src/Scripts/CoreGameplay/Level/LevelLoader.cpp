/*
 * Runs each level change as a chain: a cancellable delay, removal and saving, a memory release, an
 * asynchronous template load and finally the preparation of the placed board. Two things keep
 * overlapping changes apart: the cancel source covers the delay, and the generation number covers
 * everything after it. Each later stage compares the generation it started with to the current one
 * and gives up when they differ. Static events carry the results to the blocks, the camera and the
 * interface, so the loader holds no reference to them.
 */
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "Kit/Events/AppEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Board/BoardTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Route/Popups/PausePopup.h"
#include "Scripts/Utility/TransformUtil.h"

Event<> LevelLoader::startLevelEvent;
Event<> LevelLoader::setLevelNumberEvent;
Event<int> LevelLoader::setLevelScrewNumberEvent;
Event<int> LevelLoader::setMultiPhaseLevelScrewNumberEvent;
Event<> LevelLoader::showSceneTransitionEvent;
Event<std::vector<BaseBlock*>> LevelLoader::sendLevelBaseBlocksDataEvent;
Event<float, float, float, float> LevelLoader::updateBoundEvent;
Event<float> LevelLoader::setLevelCameraOrthographicSize;

void LevelLoader::OnCreate() {
    PausePopup::replayLevelEvent += {this, &LevelLoader::Replay};
    EventManager::OnReplayLevelEvent += {this, &LevelLoader::Replay};
    EventManager::OnNextLevelEvent += {this, &LevelLoader::NextLevel};
    EventManager::OnGoLevelEvent += {this, &LevelLoader::GoLevel};
    EventManager::OnReplayLevel += {this, &LevelLoader::Replay};
    EventManager::OnDebugLoadLevel += {this, &LevelLoader::GoLevel};
    EventManager::OnDebugNextLevelEvent += {this, &LevelLoader::NextLevel};
    EventManager::OnDebugPrevLevelEvent += {this, &LevelLoader::PrevLevel};
    if (!currentLevel) currentLevel = &SharedAssets::CurrentLevel();
    if (!levelDataContainer) levelDataContainer = &SharedAssets::LevelData();
    // The saved number has to be loaded before GoLevel reads it below, and both loop limits have
    // to be set before LoadLevel maps a number onto a template.
    currentLevel->Load();
    _maxLevel = levelDataContainer->MaxLevel();
    loopStartLevel = levelDataContainer->LoopStartLevel();
    GoLevel(currentLevel->Value());
}

void LevelLoader::OnDestroy() {
    PausePopup::replayLevelEvent -= {this, &LevelLoader::Replay};
    _pendingChange.Cancel();
    EventManager::OnReplayLevelEvent -= {this, &LevelLoader::Replay};
    EventManager::OnNextLevelEvent -= {this, &LevelLoader::NextLevel};
    EventManager::OnGoLevelEvent -= {this, &LevelLoader::GoLevel};
    EventManager::OnReplayLevel -= {this, &LevelLoader::Replay};
    EventManager::OnDebugLoadLevel -= {this, &LevelLoader::GoLevel};
    EventManager::OnDebugNextLevelEvent -= {this, &LevelLoader::NextLevel};
    EventManager::OnDebugPrevLevelEvent -= {this, &LevelLoader::PrevLevel};
}

void LevelLoader::GoLevel(int level) {
    // A cancelled source stays with the old change, so the new one gets its own. Raising the
    // generation also turns away a change that is already past its delay and waiting for a frame
    // or a template.
    _pendingChange.Cancel();
    _pendingChange = CancelSource{};
    ++_generation;
    // A save damaged or edited to a level below the first has no template: such a player starts from the first.
    Routines::Start(*this, ChangeLevel(std::max(level, 1), _pendingChange));
}

// The shared number changes only after the delay, so a second call within that half second still
// counts from the old level and asks for the same one again.
void LevelLoader::NextLevel() { GoLevel(currentLevel->Value() + 1); }
void LevelLoader::PrevLevel() { GoLevel(currentLevel->Value() - 1); }
void LevelLoader::Replay() { GoLevel(currentLevel->Value()); }

Routine LevelLoader::ChangeLevel(int level, CancelSource cancel) {
    auto delay = RealSeconds(kChangeDelaySeconds, cancel);
    co_await delay;
    RemoveLevels();
    // The number is set and saved before the event, so that listeners to startLevelEvent already
    // read the new level.
    currentLevel->SetValue(level);
    currentLevel->Save();
    currentLevel->SaveAsync();
    startLevelEvent.Invoke();
    Routines::Start(*this, LoadLevel());
}

// Every level placed so far goes, not only the first: whatever a replaced change left must not stay on the board.
void LevelLoader::RemoveLevels() {
    for (const auto& child : node().Children())
        if (!child->IsDestroying()) Destroy(*child);
}

Routine LevelLoader::LoadLevel() {
    // Taken before the first wait, so that it names the change this load belongs to even if
    // another begins meanwhile.
    const int generation = _generation;
    // The level just removed is gone at the end of this frame; only then can its meshes be let go.
    co_await NextFrame();
    Renderer::ReleaseUnused();
    // The tenth load resets the counter and releases a second time, one frame after the first
    // release.
    if (++levelsPlayed >= kLoadsPerFullRelease) {
        levelsPlayed = 0;
        co_await NextFrame();
        Renderer::ReleaseUnused();
    }
    // A newer change may have begun during the frames waited; stopping here keeps the outdated
    // load from announcing a number or asking for a template.
    if (generation != _generation) co_return;
    const int mapped = TemplateNumber(currentLevel->Value(), _maxLevel, loopStartLevel);
    setLevelNumberEvent.Invoke();
    const std::string key = fmt::format("Level {}", mapped);
    // The load can finish after the loader is destroyed, hence the handle; key and generation are
    // copied because this routine has ended by then.
    Catalogue::LoadAsync(key).OnCompleted([self = Handle<LevelLoader>(this), key, generation] {
        if (self) self->OnTemplateArrived(key, generation);
    });
}

void LevelLoader::OnTemplateArrived(const std::string& key, int generation) {
    // The check is repeated because a change may also begin while the template is loading. Without
    // it two levels could stand on the board.
    if (generation != _generation) return;
    if (!Catalogue::Has(key)) {
        Log::Error("Level {} did not load: \"{}\": {}", currentLevel->Value(), key, Catalogue::WhyMissing(key));
        return;
    }
    Node* level = Catalogue::Instantiate(key, &node());
    if (!level) return;
    GamePersistentVariable::isLevelDirty = false;
    AnalyticsManager::LogLevelLoadedEvent(currentLevel->Value());
    EventManager::DoFireLevelLoaded();
    ManageBaseBlocks(*level);
    // Comes last, so that blocks, bounds, gates and camera have been dealt with before the
    // transition uncovers the board.
    showSceneTransitionEvent.Invoke();
}

int LevelLoader::TemplateNumber(int level, int maxLevel, int loopStartLevel) {
    if (level <= maxLevel) return level;
    // With maxLevel 100 and loopStartLevel 41 the loop is 60 long: level 101 plays 41, level 160
    // plays 100 and level 161 plays 41 again. loopStartLevel must not exceed maxLevel, or the
    // length is no longer positive.
    const int loopLength = maxLevel - loopStartLevel + 1;
    return loopStartLevel + (level - maxLevel - 1) % loopLength;
}

// A right edge at 10 gives 56 degrees; from 12 on the steeper slope applies, so 12 gives 68 and 20
// gives 80.
float LevelLoader::FieldOfViewFor(float right) { return right < 12 ? right * 0.6f + 50 : right * 1.5f + 50; }

namespace {

struct BoardBounds {
    float right, left, top, bottom;
};

// The outer edges of the tiles. The largest x and z start from 0, so a board wholly on one side of the origin still
// reaches it: the camera frames it as if centred.
BoardBounds MeasureBoard(const std::vector<BoardTile*>& tiles) {
    // Half a tile's width is read from the first tile and used along both axes, so tiles are taken
    // to be square and of one size. Without a renderer it is 0 and the bounds run through the tile
    // centres. For centres from x 0 to 6 and a half width of 1, left is -1 and right is 7.
    const auto* renderer = tiles.empty() ? nullptr : tiles.front()->Get<MeshRenderer>();
    const float half = renderer ? renderer->WorldBounds().extents.x : 0;
    float maxX = 0, maxZ = 0;
    float minX = std::numeric_limits<float>::max(), minZ = std::numeric_limits<float>::max();
    for (const BoardTile* tile : tiles) {
        const Vec3 p = tile->node().Position();
        maxX = std::max(maxX, p.x), maxZ = std::max(maxZ, p.z);
        minX = std::min(minX, p.x), minZ = std::min(minZ, p.z);
    }
    return {maxX + half, minX - half, maxZ + half, minZ - half};
}

// A gate on a border faces out of the board across it; the side tests come first, so a corner gate faces sideways.
void FaceOutward(BaseBarricade& gate, const BoardBounds& bounds) {
    const Vec3 p = gate.node().Position();
    Direction side;
    float yaw;
    // The comparisons include the edge itself. With right at 7, a gate at x 7 faces right whatever
    // its z; one strictly inside all four edges keeps the direction and rotation it was designed
    // with.
    if (p.x <= bounds.left)
        side = Direction::Left, yaw = 90;
    else if (p.x >= bounds.right)
        side = Direction::Right, yaw = 270;
    else if (p.z >= bounds.top)
        side = Direction::Up, yaw = 180;
    else if (p.z <= bounds.bottom)
        side = Direction::Down, yaw = 0;
    else
        return;
    gate.SetDirection(side);
    gate.node().SetEuler({0, yaw, 0});
}

}  // namespace

void LevelLoader::ManageBaseBlocks(Node& level) {
    // Blocks are handed over before the tile check, so a level without tiles still delivers them
    // but gets no bounds, gate facing or camera view.
    sendLevelBaseBlocksDataEvent.Invoke(TransformUtil::GetComponentsFromAllChildren<BaseBlock>(level));
    const auto tiles = TransformUtil::GetComponentsFromAllChildren<BoardTile>(level);
    const auto gates = TransformUtil::GetComponentsFromAllChildren<BaseBarricade>(level);
    if (tiles.empty()) {
        Log::Error("{} has no tile: its board cannot be measured", level.Name());
        return;
    }
    const BoardBounds bounds = MeasureBoard(tiles);
    updateBoundEvent.Invoke(bounds.right, bounds.left, bounds.top, bounds.bottom);
    for (BaseBarricade* gate : gates) FaceOutward(*gate, bounds);
    setLevelCameraOrthographicSize.Invoke(FieldOfViewFor(bounds.right));
}
