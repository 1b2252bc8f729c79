#pragma once

#include <optional>
#include <vector>

#include "Platform/Core/Fields.h"

/// One screw of an unfinished level as saved: its id, its colour (the value of its GameFaction) and where it was.
struct ScrewData {
    int ScrewId = 0;
    int Faction = 0;
    bool IsDone = false;
    bool IsInScrewPort = false;
    /// The screw had gone with its completed box.
    bool IsDestroyed = false;

    NAMED_FIELDS(ScrewData, ScrewId, Faction, IsDone, IsInScrewPort, IsDestroyed)
};

/// One position of the box row as saved; an empty position reads as a locked Red box.
struct ScrewBoxData {
    int Faction = 0;
    bool IsLocked = true;

    NAMED_FIELDS(ScrewBoxData, Faction, IsLocked)
};

/// An unfinished screw level: its screws in hand-over order (an entry is null for a screw that could not be
/// written) and its box row in position order. No screws at all means there is nothing to restore.
struct LevelProgressData {
    std::optional<std::vector<std::optional<ScrewData>>> ScrewsData;
    std::vector<ScrewBoxData> ScrewBoxesData;

    NAMED_FIELDS(LevelProgressData, ScrewsData, ScrewBoxesData)
};
