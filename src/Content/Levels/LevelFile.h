#pragma once

// A level as its designer writes it (assets/Levels/NNN.json; docs/levels.md describes the format), checked where it is
// loaded: a level that could not be played as written is refused, with its file and the field at fault named.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/CoreGameplay/Tutorial/SpecialElement.h"
#include "Scripts/Data/Direction.h"
#include "Scripts/Data/GameEnum.h"

/// A board square: column from the left, row from the top of the screen.
struct LevelCell {
    int column = 0;
    int row = 0;
    bool operator==(const LevelCell&) const = default;
};

/// The one axis an arrow block may move along.
enum class LevelAxis { Horizontal, Vertical };

/// Scissors that a block carries; they cut ropes of their colour when the block leaves.
struct LevelScissors {
    GameEnum::GameFaction colour = GameEnum::GameFaction::Red;
    /// Cuts only the first rope of its colour, not every one.
    bool singleUse = false;
};

/// A block and what it carries. Counts of 0 mean the element is absent.
struct LevelBlock {
    GameEnum::GameFaction colour = GameEnum::GameFaction::Red;
    std::vector<LevelCell> cells;
    /// Leaves only through a star gate.
    bool star = false;
    /// An arrow block moves along this axis only.
    std::optional<LevelAxis> axis;
    /// Frozen in ice until this many blocks have left.
    int frozen = 0;
    /// Boarded up with planks until this many blocks have left.
    int wooden = 0;
    /// Chained and padlocked until this many keys have reached it.
    int locked = 0;
    /// Keys it carries; they fly to the locks when it leaves.
    int keys = 0;
    /// The colours of the ropes that tie it down.
    std::vector<GameEnum::GameFaction> ropes;
    std::optional<LevelScissors> scissors;
    /// A bomb that goes off after this many seconds of play.
    int bomb = 0;
    /// The colour of a second block of the same shape inside it, which takes its place when it leaves.
    std::optional<GameEnum::GameFaction> inner;
};

/// Whether a gate has a metal shutter, and how it starts.
enum class LevelShutter { None, Open, Closed };

/// A gate in the frame. It borders `span` cells from `cell`, rightwards for the Up and Down sides, downwards for Left
/// and Right; `side` is the way a block leaves through it.
struct LevelGate {
    GameEnum::GameFaction colour = GameEnum::GameFaction::Red;
    Direction side = Direction::Up;
    LevelCell cell;
    int span = 1;
    /// Lets only star blocks out.
    bool star = false;
    /// Iced over until this many blocks have left.
    int ice = 0;
    LevelShutter shutter = LevelShutter::None;

    /// The cells the gate borders, in order.
    std::vector<LevelCell> Cells() const;
};

/// A barrier that rises out of the way of the gate edge it stands on and drops back, in turn, each time a block leaves.
struct LevelBarrier {
    Direction side = Direction::Up;
    LevelCell cell;
    int span = 1;
};

/// A coloured square on a tile: an obstacle that rises against other colours, or a one-colour tile.
struct LevelColouredTile {
    GameEnum::GameFaction colour = GameEnum::GameFaction::Red;
    LevelCell cell;
};

/// A checked level.
struct LevelFile {
    static constexpr int kMaxColumns = 10;
    static constexpr int kMaxRows = 14;
    static constexpr int kMaxShapeSide = 5;

    /// The file it came from, for messages.
    std::string name;
    int seconds = 0;
    /// The floor, a row per string: '#' a tile, '.' none.
    std::vector<std::string> floor;
    std::vector<LevelBlock> blocks;
    std::vector<LevelGate> gates;
    std::vector<LevelBarrier> barriers;
    /// The gate (its index) where the blocker that hops clockwise from gate to gate starts; none without one.
    std::optional<int> jumper;
    std::vector<LevelColouredTile> obstacles;
    std::vector<LevelColouredTile> oneColourTiles;
    /// Blocks (by index) glued together so that they move as one.
    std::vector<std::vector<int>> groups;
    /// The element whose one-time panel explains it on this level, where it first appears.
    std::optional<SpecialElement> tutorial;
    /// Where a hand starts that swipes up the board until the player moves a block: the first level's lesson.
    std::optional<LevelCell> hand;

    /// Whether the level holds the element at all.
    bool Holds(SpecialElement element) const;

    int Columns() const { return floor.empty() ? 0 : int(floor.front().size()); }
    int Rows() const { return int(floor.size()); }
    /// True for a tile of the floor; false off the board and on holes.
    bool IsTile(LevelCell cell) const;
};

/// Reads and checks a level text. On refusal, gives nothing and puts every fault in `faults` as "NAME: field:
/// reason".
std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string name, std::vector<std::string>& faults);
/// Reads and checks an asset ("Levels/001.json"); faults are logged as errors.
std::optional<LevelFile> LoadLevelFile(std::string_view relativePath);
/// The asset path of level `number` (from 1): "Levels/001.json".
std::string LevelFilePath(int number);
