#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Math.h"
#include "Scripts/Data/FailState.h"

struct LivesData;

/// Values that live for the whole run and are shared by the menu scene and the level scene. Nothing here is saved:
/// the menu scene's initialiser and the features fill them again on every start.
struct GamePersistentVariable {
    /// The main canvas's size in canvas units, and its scale; set when the menu scene starts.
    static inline Vec2 canvasSize{0};
    static inline Vec2 canvasScale{0};
    static inline std::string iapInitializeFailReason;
    /// The width of a board tile in world units, and the grid pitch (tileSize x 1.02); set when the menu scene
    /// starts, before any level loads.
    static inline float tileSize = 0;
    static inline float tileDistance = 0;
    static inline Vec2 screenSizeWorld{0};
    /// A replay waits for the player to get lives or to pass the loadout.
    static inline bool isPendingReplay = false;
    /// The lives record the lives controller holds; every view reads the lives through it.
    static inline std::shared_ptr<LivesData> livesData;
    /// The player has touched the current level: timers and bombs count only from then.
    static inline bool isLevelDirty = false;
    /// Haptics on or off. True until the game settings load, then it follows their vibration switch.
    static inline bool IsVibrate = true;
    /// Why the last level was lost.
    static inline FailState gameFailState = FailState::TimeEnded;
    /// Revives taken in the current level; each one costs more.
    static inline int levelReviveCount = 0;
};
