#!/usr/bin/env python3
"""Thousands of random drags, from a fixed seed, never leave a block off the grid, off the floor, or on another block.

The drags start on blocks and anywhere else, run through cells on the board and far off it, at any speed; some are
flings let go at full speed, some taps, and some grab a block again the frame after it was let go. After each one the
board comes to rest, and every block that is not on its way out must stand offset-free on whole cells, each of them a
tile, none shared with another block. A round plays one fixture level until its blocks are gone or its drags are done.

Usage: playtest_fuzz.py PLAYTEST LEVEL.json... [--rounds N] [--drags N]
"""

import random
import sys
import time

from playtest_board import FRAME, Failures, Level, PlaytestError, Game, describe, run_all

SEED = 20240611
ROUNDS = 24
DRAGS_PER_ROUND = 130
# Off the board by up to this many cells, on any side.
FAR = 6
# A released block has snapped and been tested at its gate well within this time.
SETTLE_SECONDS = 0.3


class Fuzzer:
    def __init__(self, game, level, rng):
        self.game, self.level, self.rng = game, level, rng
        self.steps = []  # the touches of the drag under way, to report it

    def point(self, far):
        rng, level = self.rng, self.level
        margin = FAR if far else 0
        return (rng.uniform(-margin, level.columns - 1 + margin), rng.uniform(-margin, level.rows - 1 + margin))

    def start(self, board):
        if board["blocks"] and self.rng.random() < 0.75:
            c, r = self.rng.choice(self.rng.choice(board["blocks"])["cells"])
            return (c + self.rng.uniform(-0.45, 0.45), r + self.rng.uniform(-0.45, 0.45))
        return self.point(self.rng.random() < 0.3)

    def down(self, at):
        self.steps.append(f"down {at[0]:.2f},{at[1]:.2f}")
        self.game.down(at)

    def up(self):
        self.steps.append("up")
        self.game.up()

    def frames(self, count):
        if count:
            self.steps.append(f"wait {count} frames")
            self.game.frames(count)

    def line(self, a, b, frames):
        self.steps.append(f"move to {b[0]:.2f},{b[1]:.2f} in {frames} frames")
        self.game.slide(a, b, frames)

    def drag(self, at):
        """A finger already down at `at` runs through one to three points at a random speed and rests a little."""
        for _ in range(self.rng.randint(1, 3)):
            to = self.point(self.rng.random() < 0.4)
            length = ((to[0] - at[0]) ** 2 + (to[1] - at[1]) ** 2) ** 0.5
            self.line(at, to, max(1, round(length * self.rng.uniform(0.02, 0.2) / FRAME)))
            at = to
        self.frames(self.rng.randint(0, 8))
        return at

    def gesture(self, board):
        kind = self.rng.choices(["drag", "fling", "tap", "regrab"], weights=[5, 2, 2, 2])[0]
        at = self.start(board)
        self.steps = [kind]
        self.down(at)
        if kind == "drag":
            self.drag(at)
        elif kind == "fling":
            to = self.point(True)
            self.line(at, to, self.rng.randint(1, 3))
        elif kind == "tap":
            self.frames(self.rng.randint(0, 3))
        else:
            end = self.drag(at)
            self.up()
            # Back on the block it let go of, while that block's snap is still to come, and off again.
            self.frames(self.rng.randint(0, 6))
            again = end if self.rng.random() < 0.5 else at
            self.down(again)
            self.drag(again)
        self.up()
        self.game.wait(SETTLE_SECONDS)


def faults_at_rest(board, level):
    faults, owner = [], {}
    for block in board["blocks"]:
        if block["leaving"]:
            continue
        name = f'{block["colour"]} {block["id"]}'
        if block["offset"] != [0, 0]:
            faults.append(f"{name} rests off the grid by {block['offset']}")
        for cell in map(tuple, block["cells"]):
            if not level.is_tile(cell):
                faults.append(f"{name} covers {cell}, which is no tile")
            if cell in owner:
                faults.append(f"{name} overlaps {owner[cell]} at {cell}")
            owner[cell] = name
    return faults


def play_round(playtest, levels, round_number, drags):
    path = levels[round_number % len(levels)]
    level = Level.load(path)
    rng = random.Random(SEED * 1000 + round_number)
    made = moved = 0
    try:
        with Game(playtest, level) as game:
            fuzzer = Fuzzer(game, level, rng)
            board = game.board()
            while made < drags and board["blocks"] and board["state"] == "Playing":
                fuzzer.gesture(board)
                made += 1
                before, board = board, game.board()
                moved += placement(before) != placement(board)
                faults = faults_at_rest(board, level)
                if faults:
                    return made, moved, [f"{path}, round {round_number}, drag {made}: {'; '.join(faults)}\n"
                                  f"  touches: {', '.join(fuzzer.steps)}\n"
                                  f"  before: {describe(before)}\n  after:  {describe(board)}"]
    except PlaytestError as error:
        return made, moved, [f"{path}, round {round_number}, drag {made}: {error}"]
    return made, moved, []


def placement(board):
    return sorted((b["id"], b["cells"]) for b in board["blocks"])


def option(name, default):
    return int(sys.argv[sys.argv.index(name) + 1]) if name in sys.argv else default


def main():
    playtest = sys.argv[1]
    levels = [a for a in sys.argv[2:] if a.endswith(".json")]
    rounds, drags = option("--rounds", ROUNDS), option("--drags", DRAGS_PER_ROUND)
    began = time.monotonic()
    results = run_all(range(rounds), lambda n: play_round(playtest, levels, n, drags))
    failures = Failures()
    for _, _, faults in results:
        for fault in faults:
            failures.check(False, fault)
    total, moves = sum(r[0] for r in results), sum(r[1] for r in results)
    # A fuzz that stopped early, or whose drags moved nothing, would prove nothing.
    failures.check(total >= rounds * drags // 2, f"only {total} drags were made")
    failures.check(moves >= total // 4, f"only {moves} of {total} drags moved a block")
    failures.finish(f"{total} random drags in {rounds} rounds, {moves} of them moving blocks, left every block at rest "
                    f"on the grid ({time.monotonic() - began:.1f} s)")


if __name__ == "__main__":
    main()
