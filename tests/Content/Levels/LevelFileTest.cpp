/*
 * Parses level JSON held in strings, and then the shipped level files, to pin down what the level
 * parser refuses, how it words each fault and what it fills in for a good level. Level splices
 * fragments into one document, with defaults that parse cleanly, so a case spells out just the
 * piece it changes. FaultsOf runs a text that must fail and returns the messages, which the table
 * of Refusal rows is matched against. The last test reads from disk instead, so it has to set the
 * asset roots first.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Content/Levels/LevelFile.h"
#include "Platform/Core/Assets.h"

namespace {

using GameEnum::GameFaction;

// Each string is a row and each character a column, while cells are written [column, row] from the
// top left. The dot is therefore the hole at [0,3], which the "on a hole" case relies on.
constexpr const char* kFloor = R"(["####", "####", "####", ".###"])";
// Red's [1,1] and Blue's [0,0] meet only at a corner. That does not count as touching, so grouping
// blocks 0 and 1 of this default is refused.
constexpr const char* kBlocks =
    R"([{"colour": "Red", "cells": [[1, 1], [2, 1]]}, {"colour": "Blue", "cells": [[0, 0]]}])";
// Red covers [1,0] and [2,0] along the top; Blue gives no span and takes one cell. With two gates
// the valid indices are 0 and 1, which makes a jumper of 2 the first one out of range.
constexpr const char* kGates =
    R"([{"colour": "Red", "side": "Up", "cell": [1, 0], "span": 2}, {"colour": "Blue", "side": "Left", "cell": [0, 0]}])";

// A non-empty `extra` lands straight after the gates' value, so it must begin with a comma.
std::string Level(std::string blocks = kBlocks, std::string gates = kGates, std::string extra = "",
                  std::string floor = kFloor) {
    // Doubled braces are fmt's escape for a literal one. The arguments are inserted as they are,
    // so braces inside the JSON fragments need no escaping.
    return fmt::format(R"({{"seconds": 60, "floor": {}, "blocks": {}, "gates": {}{}}})", floor, blocks, gates, extra);
}

// The file name is just the label that the parser puts in front of each fault. A text that parses
// after all fails the expectation here, but the function still returns.
std::vector<std::string> FaultsOf(const std::string& text) {
    std::vector<std::string> faults;
    EXPECT_FALSE(ParseLevelFile(text, "Levels/T.json", faults).has_value());
    return faults;
}

struct Refusal {
    const char* what;
    std::string text;
    const char* fault;  // the whole message after the file name, or its start
};

TEST(LevelFileTest, RefusesWhatCannotBePlayedNamingTheFileAndTheField) {
    std::string tallFloor = "[\"####\"";
    // One row is there already and the loop adds 14, giving 15, one over the limit.
    for (int i = 1; i < 15; ++i) tallFloor += ", \"####\"";
    tallFloor += "]";
    // Each text keeps other rules satisfied where they would blur the case: the block covering
    // rows 0 to 5 gets a six-row floor, so its length is at fault and not a cell off the floor.
    // The "#.#" floor shows that an edge needs no tile anywhere further that way: looking down
    // from [1,0], the hole at [1,1] is passed over and [1,2] is found.
    const Refusal cases[] = {
        {"overlapping blocks",
         Level(R"([{"colour": "Red", "cells": [[1, 1], [2, 1]]}, {"colour": "Blue", "cells": [[2, 1]]}])"),
         "blocks[1].cells[0]: [2,1] overlaps blocks[0]"},
        {"a block on a hole", Level(R"([{"colour": "Red", "cells": [[0, 3]]}])"),
         "blocks[0].cells[0]: [0,3] is off the floor"},
        {"a block past the side", Level(R"([{"colour": "Red", "cells": [[3, 0], [4, 0]]}])"),
         "blocks[0].cells[1]: [4,0] is off the floor"},
        {"a block in pieces", Level(R"([{"colour": "Red", "cells": [[0, 0], [1, 1]]}])"),
         "blocks[0].cells: is in pieces"},
        {"a cell twice", Level(R"([{"colour": "Red", "cells": [[0, 0], [0, 0]]}])"),
         "blocks[0].cells[1]: [0,0] is listed twice"},
        {"an unknown block colour", Level(R"([{"colour": "Mauve", "cells": [[0, 0]]}])"),
         "blocks[0].colour: \"Mauve\" is not a colour"},
        {"a block of no colour", Level(R"([{"colour": "Disabled", "cells": [[0, 0]]}])"), "blocks[0].colour:"},
        {"an unknown gate colour", Level(kBlocks, R"([{"colour": "Teal", "side": "Up", "cell": [0, 0]}])"),
         "gates[0].colour: \"Teal\" is not a colour"},
        {"a gate inside the floor", Level(kBlocks, R"([{"colour": "Red", "side": "Up", "cell": [1, 1]}])"),
         "gates[0].side: [1,1] is not on an edge of the floor: [1,0] lies beyond it"},
        {"a gate facing a hole with tiles beyond",
         Level(R"([{"colour": "Red", "cells": [[0, 0]]}])", R"([{"colour": "Red", "side": "Down", "cell": [1, 0]}])",
               "", R"(["###", "#.#", "###"])"),
         "gates[0].side: [1,0] is not on an edge of the floor: [1,2] lies beyond it"},
        {"a gate running off the floor",
         Level(kBlocks, R"([{"colour": "Red", "side": "Up", "cell": [3, 0], "span": 2}])"),
         "gates[0].cell: [3,0] (span 2) runs off the floor at [4,0]"},
        {"two gates on one edge",
         Level(
             kBlocks,
             R"([{"colour": "Red", "side": "Up", "cell": [0, 0], "span": 2}, {"colour": "Blue", "side": "Up", "cell": [1, 0]}])"),
         "gates[1].cell: [1,0] shares its edge with another gate"},
        {"a gate side that is none", Level(kBlocks, R"([{"colour": "Red", "side": "North", "cell": [0, 0]}])"),
         "gates[0].side: \"North\" is not one of its names"},
        {"ice of 0", Level(kBlocks, R"([{"colour": "Red", "side": "Up", "cell": [0, 0], "ice": 0}])"),
         "gates[0].ice: must be 1 or more, not 0"},
        {"wood of 0", Level(R"([{"colour": "Red", "cells": [[0, 0]], "wooden": 0}])"),
         "blocks[0].wooden: must be 1 or more, not 0"},
        {"frost of 0", Level(R"([{"colour": "Red", "cells": [[0, 0]], "frozen": 0}])"),
         "blocks[0].frozen: must be 1 or more, not 0"},
        {"a shape too long",
         Level(R"([{"colour": "Red", "cells": [[0, 0], [0, 1], [0, 2], [0, 3], [0, 4], [0, 5]]}])", kGates, "",
               R"(["####", "####", "####", "####", "####", "####"])"),
         "blocks[0].cells: spans more than 5 cells a side"},
        {"a floor too wide", Level(kBlocks, kGates, "", R"(["###########"])"), "floor: needs 1 to 10 columns, not 11"},
        {"a floor too tall", Level(kBlocks, kGates, "", tallFloor), "floor: needs 1 to 14 rows, not 15"},
        {"a ragged floor", Level(kBlocks, kGates, "", R"(["####", "###"])"),
         "floor[1]: is not as long as the first row"},
        {"a misspelt field", Level(R"([{"color": "Red", "colour": "Red", "cells": [[0, 0]]}])"),
         "blocks[0].color: no field has this name"},
        {"no time", R"({"floor": ["#"], "blocks": [], "gates": []})", "seconds: is missing"},
        {"a group that does not touch", Level(kBlocks, kGates, R"(, "groups": [[0, 1]])"),
         "groups[0]: holds blocks that do not touch"},
        {"a group of a missing block", Level(kBlocks, kGates, R"(, "groups": [[0, 7]])"),
         "groups[0][1]: there is no block 7"},
        {"a jumper at no gate", Level(kBlocks, kGates, R"(, "jumper": 2)"),
         "jumper: names gate 2, but there are 2 gates"},
        {"a block held back twice", Level(R"([{"colour": "Red", "cells": [[0, 0]], "frozen": 1, "locked": 1}])"),
         "blocks[0]: can be only one of frozen, wooden, locked and tied"},
        {"a bomb of 0 seconds", Level(R"([{"colour": "Red", "cells": [[0, 0]], "bomb": 0}])"),
         "blocks[0].bomb: must be 1 or more"},
        {"not JSON", "{\"seconds\": ", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = FaultsOf(c.text);
        // An empty list ends the test here, because the failure message below calls front() on it.
        ASSERT_FALSE(faults.empty());
        const std::string expected = std::string("Levels/T.json: ") + c.fault;
        // A text may raise several faults, so any of them may match. rfind with position 0 can
        // match only at the start, which makes this a prefix test: "blocks[0].colour:" accepts
        // whatever follows the colon.
        EXPECT_TRUE(
            std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.rfind(expected, 0) == 0; }))
            << "first fault: " << faults.front();
    }
}

TEST(LevelFileTest, ReadsAPlainLevelAndEverySpecialElement) {
    // Red's [1,1] and the first Blue's [1,2] share an edge, so they may be grouped below. Locked,
    // wooden and frozen sit on separate blocks because one block may not combine them.
    const std::string blocks = R"([
        {"colour": "Red", "cells": [[1, 1], [2, 1]], "star": true, "axis": "Horizontal", "keys": 2, "bomb": 30,
         "inner": "Green", "scissors": {"colour": "Blue", "singleUse": true}},
        {"colour": "Blue", "cells": [[1, 2]], "ropes": ["Blue", "Yellow"]},
        {"colour": "Yellow", "cells": [[0, 0]], "locked": 2},
        {"colour": "Pink", "cells": [[3, 3]], "wooden": 1},
        {"colour": "Cyan", "cells": [[2, 3]], "frozen": 3}])";
    // A span runs right from its cell on Up and Down, and downwards on Left and Right. The Down
    // gate starts at column 1 and the Left gate stops at row 2, both to keep off the hole at
    // [0,3]. Disabled is accepted for a gate, though a block of that colour is refused.
    const std::string gates = R"([
        {"colour": "Red", "side": "Up", "cell": [1, 0], "span": 2, "star": true},
        {"colour": "Disabled", "side": "Down", "cell": [1, 3], "span": 3},
        {"colour": "Blue", "side": "Left", "cell": [0, 0], "span": 3, "ice": 2, "shutter": "Closed"},
        {"colour": "Yellow", "side": "Right", "cell": [3, 0], "span": 4}])";
    const std::string extra = R"(, "barriers": [{"side": "Right", "cell": [3, 1]}], "jumper": 1,
        "obstacles": [{"colour": "Red", "cell": [2, 2]}], "oneColourTiles": [{"colour": "Blue", "cell": [3, 2]}],
        "groups": [[0, 1]])";
    std::vector<std::string> faults;
    const auto level = ParseLevelFile(Level(blocks, gates, extra), "Levels/T.json", faults);
    ASSERT_TRUE(level) << (faults.empty() ? "" : faults.front());
    EXPECT_EQ(level->seconds, 60);
    EXPECT_EQ(level->Columns(), 4);
    EXPECT_EQ(level->Rows(), 4);
    EXPECT_FALSE(level->IsTile({0, 3}));
    EXPECT_TRUE(level->IsTile({3, 3}));
    // Columns run from 0 to 3, so a cell outside the grid is answered with false, like a hole.
    EXPECT_FALSE(level->IsTile({4, 0}));

    ASSERT_EQ(level->blocks.size(), 5u);
    const LevelBlock& red = level->blocks[0];
    EXPECT_EQ(red.cells, (std::vector<LevelCell>{{1, 1}, {2, 1}}));
    EXPECT_TRUE(red.star);
    EXPECT_EQ(red.axis, LevelAxis::Horizontal);
    EXPECT_EQ(red.keys, 2);
    EXPECT_EQ(red.bomb, 30);
    EXPECT_EQ(red.inner, GameFaction::Green);
    ASSERT_TRUE(red.scissors);
    EXPECT_EQ(red.scissors->colour, GameFaction::Blue);
    EXPECT_TRUE(red.scissors->singleUse);
    EXPECT_EQ(level->blocks[4].frozen, 3);
    EXPECT_EQ(level->blocks[1].ropes, (std::vector<GameFaction>{GameFaction::Blue, GameFaction::Yellow}));
    EXPECT_EQ(level->blocks[2].locked, 2);
    EXPECT_EQ(level->blocks[3].wooden, 1);
    // A field left out reads as 0. Since a written 0 is refused, 0 here can only mean that the
    // block has no frost.
    EXPECT_EQ(level->blocks[3].frozen, 0);

    ASSERT_EQ(level->gates.size(), 4u);
    EXPECT_TRUE(level->gates[0].star);
    EXPECT_EQ(level->gates[0].Cells(), (std::vector<LevelCell>{{1, 0}, {2, 0}}));
    EXPECT_EQ(level->gates[1].colour, GameFaction::Disabled);
    EXPECT_EQ(level->gates[2].Cells(), (std::vector<LevelCell>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(level->gates[2].ice, 2);
    EXPECT_EQ(level->gates[2].shutter, LevelShutter::Closed);
    EXPECT_EQ(level->gates[3].shutter, LevelShutter::None);
    ASSERT_EQ(level->barriers.size(), 1u);
    // The barrier was written without a span, which defaults to 1.
    EXPECT_EQ(level->barriers[0].span, 1);
    EXPECT_EQ(level->jumper, 1);
    EXPECT_EQ(level->obstacles[0].cell, (LevelCell{2, 2}));
    EXPECT_EQ(level->oneColourTiles[0].colour, GameFaction::Blue);
    EXPECT_EQ(level->groups, (std::vector<std::vector<int>>{{0, 1}}));
}

// Every shipped level loads; a broken one would be refused at play time with nothing on the board.
TEST(LevelFileTest, ShippedLevelsLoad) {
    Assets::SetRoots(Assets::DefaultRoot("tests"));
    int found = 0;
    // Counting stops at the first number with no file, so levels must be numbered from 1 without
    // gaps to be reached.
    for (int n = 1; Assets::Exists(LevelFilePath(n)); ++n, ++found) {
        SCOPED_TRACE(LevelFilePath(n));
        EXPECT_TRUE(LoadLevelFile(LevelFilePath(n)));
    }
    // Without this minimum the test would pass having loaded nothing, for instance if the roots
    // pointed elsewhere.
    EXPECT_GE(found, 5);
    EXPECT_EQ(LevelFilePath(7), "Levels/007.json");
}

}  // namespace
