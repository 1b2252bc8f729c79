/*
 * Turns a level's JSON text into a LevelFile, or into a list of faults that says where each one
 * lies. LoadLevelFile fetches the text and logs the faults, while ParseLevelFile parses it and
 * hands the document to a LevelReader. The reader first copies fields into its level through
 * cursors, then checks how blocks, gates and groups fit the floor and one another. Blocks and
 * gates are referred to by their index in the file, so the lists keep the file's order. A single
 * fault is enough to withhold the level.
 */
#include "Content/Levels/LevelFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"

namespace {

using GameEnum::GameFaction;

// These lists are the only names RefuseUnknown lets through. A field newly read below must be
// added to its list too, or files that use it are refused.
constexpr std::array kLevelFields{"seconds", "floor",     "blocks",         "gates", "barriers",
                                  "jumper",  "obstacles", "oneColourTiles", "groups"};
constexpr std::array kBlockFields{"colour", "cells", "star",  "axis",     "frozen", "wooden",
                                  "locked", "keys",  "ropes", "scissors", "bomb",   "inner"};
constexpr std::array kGateFields{"colour", "side", "cell", "span", "star", "ice", "shutter"};
constexpr std::array kBarrierFields{"side", "cell", "span"};
constexpr std::array kColouredTileFields{"colour", "cell"};
constexpr std::array kScissorsFields{"colour", "singleUse"};

/// Colours a block may have; a gate may also be Disabled (closed for good).
bool IsBlockColour(GameFaction colour) {
    // Works by exclusion: an enumerator added to GameFaction counts as a block colour unless it is
    // named here.
    return colour != GameFaction::Disabled && colour != GameFaction::All && colour != GameFaction::None;
}

// Rows grow downwards, so Up lessens the row: from [2,3], Up gives [2,2] and Right gives [3,3].
// The result may lie off the floor or be negative, so callers must test it before indexing with
// it. CheckEdge's walk comes to an end because each of the four sides moves the cell.
LevelCell Step(LevelCell cell, Direction side) {
    switch (side) {
        case Direction::Up: return {cell.column, cell.row - 1};
        case Direction::Down: return {cell.column, cell.row + 1};
        case Direction::Right: return {cell.column + 1, cell.row};
        case Direction::Left: return {cell.column - 1, cell.row};
    }
    return cell;
}

// Column first, the same order in which the file writes a cell, so that a designer can search for
// the text of a fault.
std::string CellText(LevelCell cell) { return fmt::format("[{},{}]", cell.column, cell.row); }

/// Reads one level, field by field; every fault is kept with its path, and reading goes on so that a designer sees
/// them all at once.
class LevelReader {
public:
    LevelReader(const DataDocument& document, std::string name) : _root(document.Root()), _name(std::move(name)) {}

    // Appends to `faults` without clearing it, each entry led by the level's name. Call it once
    // per reader, since success moves the level out of it.
    std::optional<LevelFile> Read(std::vector<std::string>& faults) {
        _level.name = _name;
        if (!_root.IsObject()) {
            if (_root.IsPresent()) _root.Fault("expected an object");
        } else {
            ReadAll();
            if (_faults.empty()) CheckAll();
        }
        // Faults come from two places: those raised on cursors while reading are fetched through
        // the root, and those of the whole-level checks are in _faults. Both must be empty for the
        // level to be handed out.
        for (auto& fault : _root.Faults()) faults.push_back(fmt::format("{}: {}", _name, fault));
        for (auto& fault : _faults) faults.push_back(fmt::format("{}: {}", _name, fault));
        if (!_root.Faults().empty() || !_faults.empty()) return std::nullopt;
        return std::move(_level);
    }

private:
    // Reading --------------------------------------------------------------------------------------------------

    void ReadAll() {
        // An unknown name is a fault, not something to skip: a misspelt optional field would
        // otherwise be dropped silently and leave the level without that element.
        RefuseUnknown(_root, kLevelFields);
        Require(_root, "seconds");
        ReadCount(_root.Member("seconds"), _level.seconds);
        // Has no Require beside it because ReadFloor reports a missing floor itself.
        ReadFloor(_root.Member("floor"));
        Require(_root, "blocks");
        Require(_root, "gates");
        ReadList(_root.Member("blocks"), _level.blocks,
                 [&](const DataCursor& at, LevelBlock& block) { ReadBlock(at, block); });
        ReadList(_root.Member("gates"), _level.gates,
                 [&](const DataCursor& at, LevelGate& gate) { ReadGate(at, gate); });
        ReadList(_root.Member("barriers"), _level.barriers, [&](const DataCursor& at, LevelBarrier& barrier) {
            RefuseUnknown(at, kBarrierFields);
            Require(at, "side");
            Require(at, "cell");
            ReadData(at.Member("side"), barrier.side);
            ReadCell(at.Member("cell"), barrier.cell);
            ReadCount(at.Member("span"), barrier.span);
        });
        // Read into a local first, so that the optional stays empty unless a number was really
        // read. Gate 0 is a valid choice and could not stand for "no jumper". The index is
        // compared with the number of gates later, in CheckAll.
        if (auto jumper = _root.Member("jumper"); jumper.IsPresent()) {
            int gate = 0;
            if (jumper.Get(gate)) _level.jumper = gate;
        }
        ReadList(_root.Member("obstacles"), _level.obstacles,
                 [&](const DataCursor& at, LevelColouredTile& tile) { ReadColouredTile(at, tile); });
        ReadList(_root.Member("oneColourTiles"), _level.oneColourTiles,
                 [&](const DataCursor& at, LevelColouredTile& tile) { ReadColouredTile(at, tile); });
        // Each group is a list of block indices. They are only read here; CheckGroups tests that
        // the blocks exist and touch.
        ReadData(_root.Member("groups"), _level.groups);
    }

    // Stops at the first thing wrong with the floor, unlike the other readers, since each test
    // builds on the one before: there must be a row before the first row's length can be taken.
    void ReadFloor(const DataCursor& at) {
        if (!at.IsPresent()) return at.Fault("is missing");
        if (!ReadData(at, _level.floor)) return;
        const int rows = _level.Rows();
        if (rows == 0 || rows > LevelFile::kMaxRows)
            return at.Fault(fmt::format("needs 1 to {} rows, not {}", LevelFile::kMaxRows, rows));
        // The first row sets the width for all. With "##." followed by "##", the fault lands on
        // row 1, because it has 2 characters where 3 are expected.
        const size_t columns = _level.floor.front().size();
        bool anyTile = false;
        for (int r = 0; r < rows; ++r) {
            const std::string& row = _level.floor[r];
            if (row.size() != columns) return at.Element(r).Fault("is not as long as the first row");
            if (row.find_first_not_of("#.") != std::string::npos)
                return at.Element(r).Fault("may hold only '#' (a tile) and '.' (none)");
            anyTile = anyTile || row.find('#') != std::string::npos;
        }
        // Rows that are all empty strings agree in length and hold no wrong character, so they
        // pass the loop and are caught here as 0 columns.
        if (columns == 0 || columns > size_t(LevelFile::kMaxColumns))
            return at.Fault(fmt::format("needs 1 to {} columns, not {}", LevelFile::kMaxColumns, columns));
        if (!anyTile) at.Fault("has no tile");
    }

    void ReadBlock(const DataCursor& at, LevelBlock& block) {
        RefuseUnknown(at, kBlockFields);
        Require(at, "colour");
        Require(at, "cells");
        // The last argument refuses Disabled, which only a gate may have. ReadBlock passes false
        // for its ropes, scissors and inner colour as well.
        ReadColour(at.Member("colour"), block.colour, false);
        ReadList(at.Member("cells"), block.cells, [&](const DataCursor& c, LevelCell& cell) { ReadCell(c, cell); });
        ReadData(at.Member("star"), block.star);
        // An absent axis keeps the block's default. Any other text than the two names, a different
        // case included, is a fault.
        if (auto axis = at.Member("axis"); axis.IsPresent()) {
            std::string text;
            if (axis.Get(text)) {
                if (text == "Horizontal")
                    block.axis = LevelAxis::Horizontal;
                else if (text == "Vertical")
                    block.axis = LevelAxis::Vertical;
                else
                    axis.Fault(fmt::format("\"{}\" is neither \"Horizontal\" nor \"Vertical\"", text));
            }
        }
        ReadCount(at.Member("frozen"), block.frozen);
        ReadCount(at.Member("wooden"), block.wooden);
        ReadCount(at.Member("locked"), block.locked);
        ReadCount(at.Member("keys"), block.keys);
        ReadCount(at.Member("bomb"), block.bomb);
        ReadList(at.Member("ropes"), block.ropes,
                 [&](const DataCursor& c, GameFaction& colour) { ReadColour(c, colour, false); });
        if (auto scissors = at.Member("scissors"); scissors.IsPresent()) {
            RefuseUnknown(scissors, kScissorsFields);
            Require(scissors, "colour");
            LevelScissors read;
            ReadColour(scissors.Member("colour"), read.colour, false);
            ReadData(scissors.Member("singleUse"), read.singleUse);
            block.scissors = read;
        }
        // Set only when the colour was read, so that `inner` holds either a valid block colour or
        // nothing.
        if (auto inner = at.Member("inner"); inner.IsPresent()) {
            GameFaction colour{};
            if (ReadColour(inner, colour, false)) block.inner = colour;
        }
    }

    void ReadGate(const DataCursor& at, LevelGate& gate) {
        RefuseUnknown(at, kGateFields);
        for (auto field : {"colour", "side", "cell"}) Require(at, field);
        // The one place where Disabled is let through, for a gate that is closed for good.
        ReadColour(at.Member("colour"), gate.colour, true);
        ReadData(at.Member("side"), gate.side);
        ReadCell(at.Member("cell"), gate.cell);
        ReadCount(at.Member("span"), gate.span);
        ReadData(at.Member("star"), gate.star);
        ReadCount(at.Member("ice"), gate.ice);
        if (auto shutter = at.Member("shutter"); shutter.IsPresent()) {
            std::string text;
            if (shutter.Get(text)) {
                if (text == "Open")
                    gate.shutter = LevelShutter::Open;
                else if (text == "Closed")
                    gate.shutter = LevelShutter::Closed;
                else
                    shutter.Fault(fmt::format("\"{}\" is neither \"Open\" nor \"Closed\"", text));
            }
        }
    }

    void ReadColouredTile(const DataCursor& at, LevelColouredTile& tile) {
        RefuseUnknown(at, kColouredTileFields);
        Require(at, "colour");
        Require(at, "cell");
        ReadColour(at.Member("colour"), tile.colour, false);
        ReadCell(at.Member("cell"), tile.cell);
    }

    // Returns true only when `colour` was set; otherwise it is left as it was. An absent colour
    // gives false without a fault, so a field that must be there needs a Require as well. A name
    // that parses can still be refused, as All and None are.
    bool ReadColour(const DataCursor& at, GameFaction& colour, bool disabledAllowed) {
        if (!at.IsPresent()) return false;
        std::string text;
        if (!at.Get(text)) return false;
        const auto parsed = EnumParse<GameFaction>(text);
        if (!parsed || !(IsBlockColour(*parsed) || (disabledAllowed && *parsed == GameFaction::Disabled))) {
            at.Fault(fmt::format("\"{}\" is not a colour", text));
            return false;
        }
        colour = *parsed;
        return true;
    }

    // Sets the cell only when both numbers were read, so it is never half filled: [3,1] gives
    // column 3, row 1. An absent cell is left to Require to report. Whether the cell is on the
    // floor is tested later, against the finished level.
    void ReadCell(const DataCursor& at, LevelCell& cell) {
        if (!at.IsPresent()) return;
        int c = 0, r = 0;
        if (!at.IsArray() || at.Size() != 2) return at.Fault("expected [column, row]");
        if (at.Element(0).Get(c) && at.Element(1).Get(r)) cell = {c, r};
    }

    /// A count of 1 or more; a designer who writes 0 has forgotten to fill it in, since 0 means the element is absent.
    void ReadCount(const DataCursor& at, int& count) {
        // An absent count keeps the default the struct gave it and is no fault here; where the
        // file must have it, as with "seconds", Require reports it.
        if (!at.IsPresent()) return;
        int value = 0;
        if (!at.Get(value)) return;
        if (value < 1) return at.Fault(fmt::format("must be 1 or more, not {}", value));
        count = value;
    }

    // Reads an array into `items`, calling `readOne` with the cursor and the item of the same
    // index. An absent list leaves `items` as it is, without a fault.
    template <class T, class ReadOne>
    void ReadList(const DataCursor& at, std::vector<T>& items, ReadOne readOne) {
        if (!at.IsPresent()) return;
        if (!at.IsArray()) return at.Fault("expected an array");
        // Sized once before the loop, so the references given to `readOne` stay valid. An element
        // that fails to read still keeps its place, which keeps the indices used by groups, the
        // jumper and fault paths in step with the file.
        items.resize(at.Size());
        for (size_t i = 0; i < items.size(); ++i) readOne(at.Element(i), items[i]);
    }

    // Also reports a value that is no object at all. Readers call it first for that reason, since
    // Require says nothing in that case.
    template <size_t N>
    void RefuseUnknown(const DataCursor& at, const std::array<const char*, N>& known) {
        if (!at.IsObject()) return at.Fault("expected an object");
        for (const auto& key : at.Keys())
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
                at.Member(key).Fault("no field has this name");
    }

    // Raises the fault on the absent member's own cursor, so that the path names the field. It
    // keeps quiet when `at` is no object, which RefuseUnknown has reported already; without that
    // test, one wrong value would bring a fault for every required field.
    void Require(const DataCursor& at, const char* field) {
        if (at.IsObject() && !at.Member(field).IsPresent()) at.Member(field).Fault("is missing");
    }

    // Checking the level as a whole ----------------------------------------------------------------------------

    void CheckAll() {
        // One entry per cell of the floor's box, row by row: the index of the block that holds it,
        // or -1. It is shared by all CheckBlock calls, so a later block is reported as overlapping
        // an earlier one.
        std::vector<int> owner(size_t(_level.Columns() * _level.Rows()), -1);
        for (int b = 0; b < int(_level.blocks.size()); ++b) CheckBlock(b, owner);
        std::set<std::pair<int, int>> edges;  // cell index and side, to find gates on one edge
        for (int g = 0; g < int(_level.gates.size()); ++g) {
            const LevelGate& gate = _level.gates[g];
            CheckEdge(fmt::format("gates[{}]", g), gate.cell, gate.side, gate.span, edges);
        }
        for (int b = 0; b < int(_level.barriers.size()); ++b) {
            const LevelBarrier& barrier = _level.barriers[b];
            // A fresh set for each barrier, so barriers are never compared with gates or with one
            // another: a barrier may stand on a gate's edge.
            std::set<std::pair<int, int>> own;
            CheckEdge(fmt::format("barriers[{}]", b), barrier.cell, barrier.side, barrier.span, own);
        }
        // With 3 gates, 0 to 2 are valid and 3 is a fault.
        if (_level.jumper && (*_level.jumper < 0 || *_level.jumper >= int(_level.gates.size())))
            Fault("jumper", fmt::format("names gate {}, but there are {} gates", *_level.jumper, _level.gates.size()));
        // Coloured tiles are held against the floor only, not against `owner`, so a block may
        // start on top of one.
        CheckColouredTiles("obstacles", _level.obstacles);
        CheckColouredTiles("oneColourTiles", _level.oneColourTiles);
        CheckGroups();
    }

    void CheckBlock(int b, std::vector<int>& owner) {
        const LevelBlock& block = _level.blocks[b];
        const std::string path = fmt::format("blocks[{}]", b);
        // Must leave here: the bounds below start from cells[0], and IsConnected needs a first
        // cell too.
        if (block.cells.empty()) return Fault(path + ".cells", "has no cell");
        // A block is held back in one way only: it is a frozen, wooden, locked or tied block.
        const int holds =
            int(block.frozen > 0) + int(block.wooden > 0) + int(block.locked > 0) + int(!block.ropes.empty());
        // Each way of being held adds 1, however high its count: frozen 5 with locked 1 makes 2
        // and is refused, while three ropes alone make 1. Keys, scissors, a bomb and a star are
        // not holds and go with any of them.
        if (holds > 1) Fault(path, "can be only one of frozen, wooden, locked and tied (ropes)");
        int minC = block.cells[0].column, maxC = minC, minR = block.cells[0].row, maxR = minR;
        for (int i = 0; i < int(block.cells.size()); ++i) {
            const LevelCell cell = block.cells[i];
            const std::string at = fmt::format("{}.cells[{}]", path, i);
            if (!_level.IsTile(cell)) {
                Fault(at, fmt::format("{} is off the floor", CellText(cell)));
                continue;
            }
            // A reference into the grid, so that the assignment below claims the cell. It may be
            // taken only after IsTile, which keeps the index in range. On a floor 6 columns wide,
            // [2,3] is entry 3 * 6 + 2 = 20.
            int& holder = owner[size_t(cell.row * _level.Columns() + cell.column)];
            if (holder == b)
                Fault(at, fmt::format("{} is listed twice", CellText(cell)));
            else if (holder >= 0)
                Fault(at, fmt::format("{} overlaps blocks[{}]", CellText(cell), holder));
            // Claimed even after an overlap, so a third block on this cell is reported against the
            // second, not the first.
            holder = b;
            minC = std::min(minC, cell.column), maxC = std::max(maxC, cell.column);
            minR = std::min(minR, cell.row), maxR = std::max(maxR, cell.row);
        }
        // The side is the difference plus one, hence >= and not >. Columns 2 to 5 differ by 3 but
        // span 4 cells, which is allowed only if kMaxShapeSide is 4 or more.
        if (maxC - minC >= LevelFile::kMaxShapeSide || maxR - minR >= LevelFile::kMaxShapeSide)
            Fault(path + ".cells", fmt::format("spans more than {} cells a side", LevelFile::kMaxShapeSide));
        if (!IsConnected(block.cells)) Fault(path + ".cells", "is in pieces: every cell must touch another by a side");
    }

    // Spreads from the first cell to every cell that shares a side with one already reached, then
    // asks whether any is left over. `cells` must not be empty. [0,0], [1,0], [1,1] are connected;
    // [0,0] and [1,1] alone are not, since a corner is a distance of 2. It compares all cells with
    // each other, which is fine for the few cells of a block or group.
    static bool IsConnected(const std::vector<LevelCell>& cells) {
        std::vector<bool> reached(cells.size(), false);
        std::vector<size_t> todo{0};
        reached[0] = true;
        while (!todo.empty()) {
            const LevelCell at = cells[todo.back()];
            todo.pop_back();
            for (size_t i = 0; i < cells.size(); ++i) {
                const int distance = std::abs(cells[i].column - at.column) + std::abs(cells[i].row - at.row);
                // Marked when queued, not when taken out, so that no cell is queued twice and the
                // loop ends.
                if (!reached[i] && distance == 1) reached[i] = true, todo.push_back(i);
            }
        }
        return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
    }

    /// A gate or barrier must stand on the outline of the floor, facing outwards, with nothing but open space
    /// beyond it: a block that leaves through it must not run into more tiles.
    void CheckEdge(const std::string& path, LevelCell first, Direction side, int span,
                   std::set<std::pair<int, int>>& taken) {
        // A throwaway gate, made only so that barriers and gates share the way LevelGate::Cells
        // lays out a span.
        LevelGate shape;
        shape.cell = first, shape.side = side, shape.span = span;
        for (LevelCell cell : shape.Cells()) {
            if (!_level.IsTile(cell))
                return Fault(path + ".cell", fmt::format("{} (span {}) runs off the floor at {}", CellText(first), span,
                                                         CellText(cell)));
            // Walks on to the end of the floor's box, not just one step, so a gate facing a gap
            // inside the floor is refused. On the row "#..#", a gate at column 0 facing Right
            // meets the tile at column 3 and is a fault; facing Left, it leaves the box at once
            // and passes.
            for (LevelCell beyond = Step(cell, side); InsideBox(beyond); beyond = Step(beyond, side))
                if (_level.IsTile(beyond))
                    return Fault(path + ".side", fmt::format("{} is not on an edge of the floor: {} lies beyond it",
                                                             CellText(cell), CellText(beyond)));
            // The side is part of the key, so a corner tile may have one gate facing Up and
            // another facing Left, but not two facing Up.
            if (!taken.insert({cell.row * _level.Columns() + cell.column, int(side)}).second)
                return Fault(path + ".cell", fmt::format("{} shares its edge with another gate", CellText(cell)));
        }
    }

    // True for any place in the floor's rectangle, with a tile or without. The walk in CheckEdge
    // needs this and not IsTile, which would stop it at the first gap.
    bool InsideBox(LevelCell cell) const {
        return cell.column >= 0 && cell.row >= 0 && cell.column < _level.Columns() && cell.row < _level.Rows();
    }

    void CheckColouredTiles(const char* field, const std::vector<LevelColouredTile>& tiles) {
        for (int i = 0; i < int(tiles.size()); ++i)
            if (!_level.IsTile(tiles[i].cell))
                Fault(fmt::format("{}[{}].cell", field, i),
                      fmt::format("{} is off the floor", CellText(tiles[i].cell)));
    }

    void CheckGroups() {
        // The group each block was put in, or -1. It lasts across all groups, so it finds a block
        // named by two groups as well as one named twice in the same group.
        std::vector<int> groupOf(_level.blocks.size(), -1);
        for (int g = 0; g < int(_level.groups.size()); ++g) {
            const auto& group = _level.groups[g];
            const std::string path = fmt::format("groups[{}]", g);
            if (group.size() < 2) Fault(path, "needs two blocks or more");
            std::vector<LevelCell> cells;
            bool valid = true;
            for (int i = 0; i < int(group.size()); ++i) {
                const int b = group[i];
                if (b < 0 || b >= int(_level.blocks.size())) {
                    Fault(fmt::format("{}[{}]", path, i), fmt::format("there is no block {}", b));
                    valid = false;
                    continue;
                }
                if (groupOf[size_t(b)] >= 0)
                    Fault(fmt::format("{}[{}]", path, i),
                          fmt::format("blocks[{}] is in groups[{}] already", b, groupOf[size_t(b)]));
                groupOf[size_t(b)] = g;
                cells.insert(cells.end(), _level.blocks[b].cells.begin(), _level.blocks[b].cells.end());
            }
            // Skipped when an index was wrong, since the cells of that block are absent and could
            // leave a gap that is not the designer's mistake. The cells of all the blocks are
            // pooled: blocks A, B and C in a row pass because B joins them, though A and C do not
            // touch.
            if (valid && !cells.empty() && !IsConnected(cells)) Fault(path, "holds blocks that do not touch");
        }
    }

    // For the checks of the whole level. They work on the read values and have no cursor, so the
    // caller builds the path by hand, in the form "blocks[2].cells[0]".
    void Fault(const std::string& path, const std::string& message) { _faults.push_back(path + ": " + message); }

    DataCursor _root;
    std::string _name;
    LevelFile _level;
    std::vector<std::string> _faults;
};

}  // namespace

// The span runs along the edge, from `cell` towards higher columns or rows: Up from [2,0] with
// span 3 gives [2,0], [3,0], [4,0], while Left gives [2,0], [2,1], [2,2]. Nothing here tests the
// cells against the floor.
std::vector<LevelCell> LevelGate::Cells() const {
    std::vector<LevelCell> cells;
    const bool across = side == Direction::Up || side == Direction::Down;
    for (int i = 0; i < span; ++i)
        cells.push_back(across ? LevelCell{cell.column + i, cell.row} : LevelCell{cell.column, cell.row + i});
    return cells;
}

// Takes any cell, negative ones included, and answers false outside the floor. The bounds come
// first because the casts to size_t would turn -1 into a huge index.
bool LevelFile::IsTile(LevelCell cell) const {
    if (cell.row < 0 || cell.row >= Rows() || cell.column < 0 || cell.column >= Columns()) return false;
    return floor[size_t(cell.row)][size_t(cell.column)] == '#';
}

// Returns nothing when the text does not parse or the level has a fault, with the reasons added to
// `faults`. Text that does not parse never reaches the reader, so only the parser's faults are
// listed then.
std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string name, std::vector<std::string>& faults) {
    const DataDocument document = DataDocument::Parse(text, name);
    if (!document.IsValid()) {
        for (const auto& fault : document.Faults()) faults.push_back(fmt::format("{}: {}", name, fault));
        return std::nullopt;
    }
    // `name` may be moved only here, after its last use in the faults above.
    return LevelReader(document, std::move(name)).Read(faults);
}

// Logs each fault as an error and returns nothing on failure, so the caller learns that the level
// failed but not why. To get the faults themselves, call ParseLevelFile.
std::optional<LevelFile> LoadLevelFile(std::string_view relativePath) {
    std::vector<std::string> faults;
    std::optional<LevelFile> level;
    if (auto text = Assets::ReadText(relativePath))
        level = ParseLevelFile(*text, std::string(relativePath), faults);
    else
        faults.push_back(fmt::format("{}: the file is missing or unreadable", relativePath));
    for (const auto& fault : faults) Log::Error("{}", fault);
    return level;
}

// Pads to at least three digits: 7 gives "Levels/007.json" and 1234 gives "Levels/1234.json". It
// does not look whether the file exists.
std::string LevelFilePath(int number) { return fmt::format("Levels/{:03}.json", number); }
