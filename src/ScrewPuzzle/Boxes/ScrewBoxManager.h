#pragma once

#include <map>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "ScrewPuzzle/Data/LevelProgressData.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Utility/CommonUtil.h"

class BaseScrew;
class Camera;
class ScrewBox;
class ScrewBoxesObserver;
class ScrewBoxSlot;

/// The box row and the port row. A tapped screw gets a slot of a box of its colour, else a free port; the level is
/// lost when a screw would need the last free port. Boxes slide in coloured, or locked until unlocked; screws waiting
/// in ports move on into a box of their colour as soon as one has room; and the port boosters add a port, clear the
/// ports or shake them.
class ScrewBoxManager : public Component {
public:
    /// The row's layout against the box camera's visible width W and height H.
    static constexpr float kBoxDistanceShare = 0.213f;
    static constexpr float kBoxRowShare = 0.42f;
    static constexpr float kPortRowShare = 0.3042f;
    /// Ports stand this far apart, centred.
    static constexpr float kPortSpacing = 1.08f;
    /// Boxes slide in from off screen, left for the first two positions and right for the rest.
    static constexpr float kOffscreenX = 10;
    static constexpr int kFirstRightPosition = 2;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPositionDepthStep = -0.001f;
    static constexpr float kPortTweenSeconds = 0.3f;
    static constexpr float kAddedPortScale = 1.15f;
    static constexpr float kShakeStrength = 0.3f;
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr int kShakeVibrato = 10;
    /// Where the box row stands until the box camera is known.
    static constexpr float kDefaultRowY = 10;

    /// The row, one entry per position, empty where there is no box.
    std::vector<Handle<ScrewBox>> screwBoxs;
    /// The ports, left to right.
    std::vector<Handle<ScrewBoxSlot>> screwPorts;
    Handle<Node> screwPortsContainer;
    ScrewBoxesObserver* screwBoxesObserver = nullptr;
    int maxScrewBox = 4;

    /// A tapped screw has a slot: (id, colour, slot) to every screw.
    static inline Event<int, GameEnum::GameFaction, ScrewBoxSlot*> looseScrewEvent;
    /// A screw of a broken part has a box slot; it leaves without looking for obstacles.
    static inline Event<int, GameEnum::GameFaction, ScrewBoxSlot*> looseScrewWithoutCheckingObstaclesEvent;
    /// A coloured box has slid in, or a box was unlocked.
    static inline Event<ScrewBox*> screwBoxSpawnedEvent;
    /// A screw would have taken the last free port.
    static inline Event<> loseLevelEvent;
    /// The ports were cleared: how many screws went.
    static inline Event<int> screwPortsClearedEvent;
    /// False while port screws move into a box, true when one has arrived or none moved.
    static inline Event<bool> enableBoosterEvent;

    const std::vector<Handle<ScrewBox>>& ScrewBoxs() const { return screwBoxs; }
    const std::vector<Handle<ScrewBoxSlot>>& ScrewPorts() const { return screwPorts; }

    /// A slot for a screw of `selectedFaction`: the first free slot of the first open box of that colour, else (when
    /// ports are included) the first free port, unless it is the last free one, which loses the level.
    ScrewBoxSlot* CheckAvailableScrewBoxes(GameEnum::GameFaction selectedFaction, bool isIncludeScrewPorts);
    ScrewBoxSlot* CheckAvailableScrewBoxes(GameEnum::GameFaction selectedFaction) {
        return CheckAvailableScrewBoxes(selectedFaction, true);
    }
    /// The free room of the open boxes per screw colour (a box still sliding in counts all three slots).
    std::map<GameEnum::GameFaction, int> GetScrewPortAvailableByFaction() const;
    int GetNumScrewsInScrewPorts() const;
    /// Counts the filled ports again into the shared counter.
    void RefreshNumScrewInScrewPorts();

    void SpawnScrewBox(GameEnum::GameFaction faction) { SpawnScrewBox(faction, false); }
    /// A coloured box, or with `isLocked` a locked one, into the first empty position.
    void SpawnScrewBox(GameEnum::GameFaction faction, bool isLocked);
    /// From a saved box record: nothing.
    void SpawnScrewBox(const ScrewBoxData&) {}
    /// Locked boxes into every empty position.
    void SpawnAdsScrewBoxes();
    /// One locked box into the first empty position.
    void SpawnAdsScrewBox();

    void AddMoreScrewPort();
    void ClearAllScrewPorts();
    void ShakeAllScrewPorts();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnLevelStart();
    void ResetScrewBoxes();
    void ReturnScrewBoxesToPool();
    void LayOutPorts(float seconds);
    void OnScrewSelected(int screwId, GameEnum::GameFaction selectedFaction);
    void MoveSingleScrewFromHoleToScrewBox(BaseScrew* screw);
    void MoveFromScrewPortToScrewBox(ScrewBox& screwBox);
    void MovePortScrewInto(ScrewBoxSlot& port, ScrewBoxSlot& slot);
    void OnScrewBoxCameraSet(Camera* camera);
    void OnScrewBoxCompleted(ScrewBox* screwBox);
    void OnScrewBoxUnlocked(ScrewBox* screwBox);
    void OnRewardedAdUnlockScrewBoxCompleted();
    void OnRevived(GameEnum::BoosterType) {}
    void LoosenScrewOnObjectBroken(BaseScrew* screw);
    ScrewBox* TakeBox();
    int FirstEmptyPosition() const;
    Vec3 TargetPosition(int position, float y) const;
    void PlaceBox(ScrewBox& box, int position, bool slide);

    float _screwBoxPositionY = kDefaultRowY;
    bool _isSpawnScrewBoxFirstTimeInLevel = false;
    float _screwBoxDistance = 0;
    bool _isScrewPortsShaking = false;
    CommonUtil::TweenList _tweens;
};
