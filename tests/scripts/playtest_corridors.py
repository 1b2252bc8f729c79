#!/usr/bin/env python3
"""How a dragged block moves: along corridors of its own width, into them from a little out of line, and close behind
the finger on open floor.

corridors: a corridor three tiles long joins two open rooms; the block starts in the first room and the finger runs
           through the corridor to the second, in line with it or a third of a tile out of line. The block must stand in
           line inside the corridor halfway, and in the second room at the end.
following: on open floor the finger stops at points off the grid; 4 frames later the block stands where the finger
           holds it, within a tenth of a tile, keeping the spot first touched under the finger.

Usage: playtest_corridors.py PLAYTEST corridors|following
"""

import sys

from playtest_board import Failures, Level, PlaytestError, Game, corner, describe, run_all

ROOM = 3
CORRIDOR = 3
# Shapes that fill a corridor's width, as they lie in a corridor running down the screen.
SHAPES = {1: {"1x1": [(0, 0)], "1x3": [(0, 0), (0, 1), (0, 2)]},
          2: {"2x2": [(0, 0), (1, 0), (0, 1), (1, 1)], "2x1": [(0, 0), (1, 0)]}}
OUT_OF_LINE = [0, 1 / 3, -1 / 3]
LINE_TOLERANCE = 0.1
FOLLOW_TOLERANCE = 0.1
FOLLOW_FRAMES = 4
# Points the finger stops at, from where it went down, in tiles: each a drag from the last, none taking a block to a
# wall (every block starts with its top-left corner on cell 2,4 of a 7 x 10 floor).
FINGER_STOPS = [(0.3, 0), (0.3, -0.45), (2.7, 1.2), (-1.35, 2.6), (-1.7, -3.15), (0.05, 0.5)]
FOLLOWERS = {"1x1": [(0, 0)], "2x2": [(0, 0), (1, 0), (0, 1), (1, 1)], "L": [(0, 0), (0, 1), (0, 2), (1, 2)]}


class Corridor:
    """A corridor case, drawn running down the screen and laid along a row instead when `sideways` is set (the same level, transposed)."""

    def __init__(self, width, shape, out_of_line, sideways):
        self.width, self.shape, self.out_of_line, self.sideways = width, shape, out_of_line, sideways
        self.cells = SHAPES[width][shape]
        self.length = max(r for _, r in self.cells) + 1
        self.name = f"{shape} along a {width}-wide {'row' if sideways else 'column'} corridor, " \
                    f"{out_of_line:+.2f} out of line"

    def turn(self, point):
        return (point[1], point[0]) if self.sideways else point

    def level(self):
        columns, rows = self.width + 4, 2 * ROOM + CORRIDOR
        floor = [["#"] * columns for _ in range(rows)]
        for r in range(ROOM, ROOM + CORRIDOR):
            for c in range(columns):
                floor[r][c] = "#" if 2 <= c < 2 + self.width else "."
        if self.sideways:
            floor = [list(row) for row in zip(*floor)]
        cells = [list(self.turn((2 + c, r))) for c, r in self.cells]
        return Level({"seconds": 300, "floor": ["".join(row) for row in floor],
                      "blocks": [{"colour": "Red", "cells": cells}], "gates": []})

    def run(self, playtest):
        grip = (2, 0)  # the block's top-left cell, down the corridor's line
        middle = (grip[0] + self.out_of_line, ROOM + (CORRIDOR - self.length) / 2)
        end = (grip[0] + self.out_of_line, 2 * ROOM + CORRIDOR - self.length)
        aside = (grip[0] + self.out_of_line, grip[1])
        with Game(playtest, self.level()) as game:
            game.down(self.turn(grip))
            game.slide(self.turn(grip), self.turn(aside), 3)
            game.slide(self.turn(aside), self.turn(middle), round(abs(middle[1] - aside[1]) * 6))
            game.frames(FOLLOW_FRAMES)
            held = game.board()
            at = self.turn(corner(held["blocks"][0]))
            if abs(at[0] - 2) > LINE_TOLERANCE or abs(at[1] - middle[1]) > 0.25:
                return f"{self.name}: not in line in the corridor's middle: {describe(held)}"
            game.slide(self.turn(middle), self.turn(end), round((end[1] - middle[1]) * 6))
            game.frames(6)
            game.up()
            game.wait(0.5)
            board = game.board()
            expected = sorted(list(self.turn((2 + c, r + end[1]))) for c, r in self.cells)
            block = board["blocks"][0]
            if sorted(block["cells"]) != expected or block["offset"] != [0, 0]:
                return f"{self.name}: did not come out at the far end {expected}: {describe(board)}"
        return None


def follow(playtest, shape):
    cells = [[2 + c, 4 + r] for c, r in FOLLOWERS[shape]]
    level = Level({"seconds": 300, "floor": ["#" * 7] * 10, "blocks": [{"colour": "Red", "cells": cells}], "gates": []})
    faults = []
    with Game(playtest, level) as game:
        start = corner(game.board()["blocks"][0])
        grip = tuple(cells[-1])
        at = grip
        game.down(grip)
        game.frames(2)
        for dx, dy in FINGER_STOPS:
            to = (grip[0] + dx, grip[1] + dy)
            game.slide(at, to, 3)
            at = to
            game.frames(FOLLOW_FRAMES)
            board = game.board()
            c, r = corner(board["blocks"][0])
            miss = ((c - start[0] - dx) ** 2 + (r - start[1] - dy) ** 2) ** 0.5
            if miss > FOLLOW_TOLERANCE:
                faults.append(f"{shape}, finger stopped {dx:+.2f},{dy:+.2f} from where it went down: the block is "
                              f"{miss:.2f} tiles from where the finger holds it: {describe(board)}")
        game.up()
    return faults


def main():
    playtest, part = sys.argv[1], sys.argv[2]
    failures = Failures()
    try:
        if part == "corridors":
            cases = [Corridor(width, shape, out, sideways) for width in SHAPES for shape in SHAPES[width]
                     for out in OUT_OF_LINE for sideways in (False, True)]
            for fault in run_all(cases, lambda case: case.run(playtest)):
                failures.check(fault is None, fault)
            failures.finish(f"{len(cases)} corridor runs came through")
        else:
            for faults in run_all(list(FOLLOWERS), lambda shape: follow(playtest, shape)):
                for fault in faults:
                    failures.check(False, fault)
            failures.finish(f"{len(FOLLOWERS)} blocks followed the finger to {len(FINGER_STOPS)} stops")
    except PlaytestError as error:
        failures.check(False, str(error))
        failures.finish("")


if __name__ == "__main__":
    main()
