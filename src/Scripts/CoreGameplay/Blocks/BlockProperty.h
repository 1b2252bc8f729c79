#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/Data/GameEnum.h"

/// A block's data as the level designs it, and the flags of its movement.
struct BlockProperty {
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    /// The footprint in tiles along x and z.
    int32_t numTileX = 1;
    int32_t numTileZ = 1;
    /// Cells of the footprint the shape leaves empty, row by row along z (row x numTileX + column).
    std::vector<int32_t> emptyTileIndexes;
    /// The exit test along x tries both sides, not only the one on the block's side of the board.
    bool isCheckDisintegrationBothRightLeft = false;

    GameEnum::GameFaction Faction() const { return faction; }
    void SetFaction(GameEnum::GameFaction value) { faction = value; }
    int32_t NumTileX() const { return numTileX; }
    int32_t NumTileZ() const { return numTileZ; }
    const std::vector<int32_t>& EmptyTileIndexes() const { return emptyTileIndexes; }

    /// A finger drags it.
    bool IsMoving() const { return _isMoving; }
    void SetMoving(bool value) { _isMoving = value; }
    /// It is leaving through a gate.
    bool IsDisintegrating() const { return _isDisintegrating; }
    void SetDisintegrating(bool value) { _isDisintegrating = value; }
    /// It spins in place, 6 degrees a frame.
    bool IsRotating() const { return _isRotating; }
    void SetRotating(bool value) { _isRotating = value; }
    /// Its exit slide has begun: the gate's tiles may crush it.
    bool IsReadyTriggerDisintegrateFx() const { return _isReadyTriggerDisintegrateFx; }
    void SetReadyTriggerDisintegrateFx(bool value) { _isReadyTriggerDisintegrateFx = value; }
    /// It is gone from the board.
    bool IsDone() const { return _isDone; }
    void SetDone(bool value) { _isDone = value; }

    /// Whether a finger may move it: not while it leaves.
    virtual bool IsMovable() const { return !_isDisintegrating; }
    virtual ~BlockProperty() = default;

private:
    bool _isMoving = false;
    bool _isDisintegrating = false;
    bool _isRotating = false;
    bool _isReadyTriggerDisintegrateFx = false;
    bool _isDone = false;
};
