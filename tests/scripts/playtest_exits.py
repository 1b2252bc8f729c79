#!/usr/bin/env python3
"""Every block shape leaves through a gate of its colour that fits it, on each of the four sides, and through nothing
else.

Each case is a small level made from the tables below, played alone: the block is dragged into its gate, or dropped
beside it so that only the snap after the release lines it up, or it meets a gate that is too narrow, a gate of another
colour, a bare wall, or another block standing before its gate.

Usage: playtest_exits.py PLAYTEST [--write DIR]   (--write saves the levels as files, to play them by hand)
"""

import json
import os
import sys

from playtest_board import Failures, Level, PlaytestError, Game, corner, describe, run_all

SHAPES = {
    "1x1": [(0, 0)],
    "1x2": [(0, 0), (0, 1)],
    "2x1": [(0, 0), (1, 0)],
    "1x3": [(0, 0), (0, 1), (0, 2)],
    "2x2": [(0, 0), (1, 0), (0, 1), (1, 1)],
    "L": [(0, 0), (0, 1), (0, 2), (1, 2)],
    "T": [(0, 0), (1, 0), (2, 0), (1, 1)],
    "S": [(1, 0), (2, 0), (0, 1), (1, 1)],
    "bar5": [(0, 0), (1, 0), (2, 0), (3, 0), (4, 0)],
    "plus": [(1, 0), (0, 1), (1, 1), (2, 1), (1, 2)],
}
SIDES = ["Up", "Down", "Left", "Right"]

# What stands on the block's way out, and whether it leaves.
#   drag:    a gate of its colour as wide as it is; dragged in line into it and on past the edge.
#   drop:    the same gate; the block comes to rest next to it a little out of line and is let go there, so that only
#            the snap lines it up. A gate takes a block this much out of line when it is 4 or more tiles wide, so such
#            a block starts right beside its gate instead, and a tap lets it go.
#   narrow:  a gate of its colour one tile narrower than the block.
#   colour:  a gate as wide as the block, of another colour.
#   wall:    no gate at all.
#   blocked: the gate of its colour, with another block standing before it.
KINDS = ["drag", "drop", "narrow", "colour", "wall", "blocked"]
LEAVES = {"drag", "drop"}
COLOUR, OTHER = "Red", "Blue"
# Out of line by this share of a tile: more than a gate of 1 to 3 tiles lets through, less than half a tile.
DROP_OUT_OF_LINE = 0.45
WIDEST_OUT_OF_LINE_DROP = 3
# The block starts this many tiles from the edge, and a drag goes this far past the edge.
START_GAP = 2
PAST_EDGE = 2.5


class Case:
    """One shape, one side, one kind, laid out in the side's own frame: u runs across the way out, v back from the edge
    (v = 0 is the row of cells along the edge)."""

    def __init__(self, shape, side, kind):
        self.shape, self.side, self.kind = shape, side, kind
        cells = SHAPES[shape]
        self.width = max(c for c, _ in cells) + 1
        self.height = max(r for _, r in cells) + 1
        vertical = side in ("Up", "Down")
        self.across, self.along = (self.width, self.height) if vertical else (self.height, self.width)
        self.tapped = kind == "drop" and self.across > WIDEST_OUT_OF_LINE_DROP
        self.u_size, self.v_size = self.across + 3, self.along + START_GAP + 2
        self.columns, self.rows = (self.u_size, self.v_size) if vertical else (self.v_size, self.u_size)
        self.u0 = 2 if kind == "drop" and not self.tapped else 1
        self.v0 = 0 if self.tapped else START_GAP
        self.name = f"{shape} {side} {kind}"

    def applies(self):
        return self.kind != "narrow" or self.across > 1

    def cell(self, u, v):
        """The side's frame to board cells, whole or fractional."""
        return {"Up": (u, v), "Down": (u, self.rows - 1 - v),
                "Left": (v, u), "Right": (self.columns - 1 - v, u)}[self.side]

    def box_corner(self, u0, v0, across, along):
        """The top-left board cell of a box of the side's frame."""
        corners = [self.cell(u, v) for u in (u0, u0 + across - 1) for v in (v0, v0 + along - 1)]
        return min(c for c, _ in corners), min(r for _, r in corners)

    def local(self, cell):
        """Board cells back to the side's frame."""
        c, r = cell
        return {"Up": (c, r), "Down": (c, self.rows - 1 - r),
                "Left": (r, c), "Right": (r, self.columns - 1 - c)}[self.side]

    def block_cells(self):
        left, top = self.box_corner(self.u0, self.v0, self.across, self.along)
        return [(left + c, top + r) for c, r in SHAPES[self.shape]]

    def leading_cells(self):
        """The block's cells nearest the edge, in the side's frame."""
        local = [self.local(c) for c in self.block_cells()]
        front = min(v for _, v in local)
        return sorted(u for u, v in local if v == front)

    def level(self):
        gate_cell = {"Up": (1, 0), "Down": (1, self.rows - 1),
                     "Left": (0, 1), "Right": (self.columns - 1, 1)}[self.side]
        span = self.across - 1 if self.kind == "narrow" else self.across
        colour = OTHER if self.kind == "colour" else COLOUR
        gates = [] if self.kind == "wall" else [
            {"colour": colour, "side": self.side, "cell": list(gate_cell), "span": span}]
        blocks = [{"colour": COLOUR, "cells": [list(c) for c in self.block_cells()]}]
        if self.kind == "blocked":
            blocks.append({"colour": OTHER, "cells": [list(self.cell(self.leading_cells()[0], 0))]})
        return Level({"seconds": 300, "floor": ["#" * self.columns] * self.rows, "blocks": blocks, "gates": gates})

    def grip(self):
        """The block's cell nearest its middle, in the side's frame: where the finger goes down."""
        local = [self.local(c) for c in self.block_cells()]
        mu = sum(u for u, _ in local) / len(local)
        mv = sum(v for _, v in local) / len(local)
        return min(local, key=lambda p: ((p[0] - mu) ** 2 + (p[1] - mv) ** 2, p))

    def frame(self, block):
        """Where a block on the board stands in the side's frame: the least u and v of its box, in fractional tiles."""
        c, r = corner(block)
        local = [self.local((c + dc, r + dr)) for dc in (0, self.width - 1) for dr in (0, self.height - 1)]
        return min(u for u, _ in local), min(v for _, v in local)

    def outward(self, block):
        """How far the block's front stands past the row along the edge, in tiles (negative: still on the board)."""
        return -self.frame(block)[1]


def red(board):
    return [b for b in board["blocks"] if b["colour"] == COLOUR]


def expect_leaving(game, case, fail):
    """The block is on its way out through the gate: it leaves within a moment, toward the gate's side, and the level
    is won once it is gone."""
    for _ in range(30):
        game.frames(1)
        board = game.board()
        blocks = red(board)
        if not blocks or blocks[0]["leaving"]:
            break
    else:
        return fail(f"did not start leaving: {describe(board)}")
    if blocks:
        start = case.outward(blocks[0])
        game.wait(0.3)
        later = red(game.board())
        if later and case.outward(later[0]) < start + 0.5:
            return fail(f"did not leave toward {case.side}: {describe(game.board())}")
    game.wait(1.5)
    end = game.board()
    if end["state"] != "Win" or end["blocks"]:
        fail(f"the level was not won: {describe(end)}")


def play(playtest, case):
    faults = []

    def fail(message):
        faults.append(f"{case.name}: {message}")

    level = case.level()
    grip = case.grip()
    try:
        with Game(playtest, level) as game:
            start = game.board()
            if len(start["blocks"]) != len(level.data["blocks"]) or any(b["leaving"] for b in start["blocks"]):
                fail(f"did not start as written: {describe(start)}")
                return faults
            if case.tapped:
                game.down(case.cell(*grip))
                game.frames(2)
                game.up()
                expect_leaving(game, case, fail)
            elif case.kind == "drop":
                pressed = (grip[0], grip[1] - case.v0 - 0.3)
                aside = (grip[0] - (1 - DROP_OUT_OF_LINE), pressed[1])
                held = game.gesture([case.cell(*grip), case.cell(*pressed), case.cell(*aside)], rest=0.2)
                blocks = red(held)
                if not blocks or blocks[0]["leaving"]:
                    fail(f"left while still held out of line: {describe(held)}")
                else:
                    u, v = case.frame(blocks[0])
                    if abs(v) > 0.1 or abs(u - (1 + DROP_OUT_OF_LINE)) > 0.1:
                        fail(f"was not held beside the gate, {DROP_OUT_OF_LINE} out of line: {describe(held)}")
                    expect_leaving(game, case, fail)
            else:
                path = [case.cell(*grip), case.cell(grip[0], grip[1] - case.v0 - PAST_EDGE)]
                game.gesture(path)
                if case.kind in LEAVES:
                    expect_leaving(game, case, fail)
                else:
                    game.wait(1.0)
                    end = game.board()
                    blocks = red(end)
                    if end["state"] != "Playing" or len(end["blocks"]) != len(level.data["blocks"]):
                        fail(f"a block left: {describe(end)}")
                    elif blocks[0]["leaving"] or blocks[0]["offset"] != [0, 0]:
                        fail(f"is not at rest on the grid: {describe(end)}")
                    elif case.kind != "blocked" and case.outward(blocks[0]) != 0:
                        fail(f"did not come up to the edge: {describe(end)}")
                    elif case.kind == "blocked" and end["blocks"][1]["cells"] != level.data["blocks"][1]["cells"]:
                        fail(f"pushed the block before the gate: {describe(end)}")
    except PlaytestError as error:
        fail(str(error))
    return faults


def main():
    playtest = sys.argv[1]
    cases = [c for c in (Case(s, side, k) for s in SHAPES for side in SIDES for k in KINDS) if c.applies()]
    if "--write" in sys.argv:
        folder = sys.argv[sys.argv.index("--write") + 1]
        os.makedirs(folder, exist_ok=True)
        for case in cases:
            with open(os.path.join(folder, case.name.replace(" ", "-") + ".json"), "w") as file:
                json.dump(case.level().data, file, indent=2)
        return
    failures = Failures()
    for faults in run_all(cases, lambda c: play(playtest, c)):
        for fault in faults:
            failures.check(False, fault)
    failures.finish(f"{len(cases)} exit cases behave")


if __name__ == "__main__":
    main()
