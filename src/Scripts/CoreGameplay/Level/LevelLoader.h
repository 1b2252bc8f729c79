#pragma once

#include <string>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

class BaseBlock;
class IntVariable;
class LevelDataContainer;
class Node;

/// The level scene's loader, which puts one level on the board.
///
/// Every level change comes through `GoLevel`: half a second later the previous level is removed, the new number is
/// saved, and the level's template ("Level N") is asked of the catalogue. Numbers past the last designed level loop
/// over a range of it. Once the template stands, the loader hands its blocks to the block manager, announces the
/// board's bounds, turns every gate to face out of the board and tells the camera what field of view fits.
///
/// A change asked for while another is under way replaces it: the last one asked for is the level that stands, and
/// there is never more than one level on the board.
class LevelLoader : public Component {
public:
    /// The player's current level; the shared one when left unset.
    IntVariable* currentLevel = nullptr;
    /// The range of designed levels; the shared one when left unset.
    LevelDataContainer* levelDataContainer = nullptr;

    /// A level change has begun: the level number is saved, the template not yet asked for.
    static Event<> startLevelEvent;
    /// The level number to show is known.
    static Event<> setLevelNumberEvent;
    static Event<int> setLevelScrewNumberEvent;
    static Event<int> setMultiPhaseLevelScrewNumberEvent;
    /// The new level is in place: the scene transition may end.
    static Event<> showSceneTransitionEvent;
    /// Every block of the new level, parents before their inner blocks.
    static Event<std::vector<BaseBlock*>> sendLevelBaseBlocksDataEvent;
    /// The board's world bounds: right and left x, top and bottom z, at the outer edges of the tiles.
    static Event<float, float, float, float> updateBoundEvent;
    /// The field of view, in degrees, that shows the board.
    static Event<float> setLevelCameraOrthographicSize;

    /// Starts a change to `level`; returns at once.
    void GoLevel(int level);
    void NextLevel();
    void PrevLevel();
    void Replay();
    /// Maps the current level onto a template and asks the catalogue for it; started by `GoLevel`.
    Routine LoadLevel();
    /// Prepares a placed level: blocks to the block manager, the bounds, the gates' facing, the camera's view.
    static void ManageBaseBlocks(Node& level);

    /// The template a level number plays: itself up to `maxLevel`, then round the loop from `loopStartLevel`.
    static int TemplateNumber(int level, int maxLevel, int loopStartLevel);
    /// The field of view that shows a board whose right edge is at `right`.
    static float FieldOfViewFor(float right);
    /// Level loads since the last full release of unused memory.
    int LevelsPlayed() const { return levelsPlayed; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr float kChangeDelaySeconds = 0.5f;
    static constexpr int kLoadsPerFullRelease = 10;

    Routine ChangeLevel(int level, CancelSource cancel);
    void OnTemplateArrived(const std::string& key, int generation);
    void RemoveLevels();

    int _maxLevel = 0;
    int loopStartLevel = 0;
    int levelsPlayed = 0;
    // Each change takes the next number; a template that arrives for an older one is dropped.
    int _generation = 0;
    CancelSource _pendingChange;
};
