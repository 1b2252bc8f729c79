#!/usr/bin/env python3
"""The hammer, the magnet and the rocket against every kind of block, one row of the table per booster and block.

Each row plays the small fixture level with its target block turned into one kind, applies one booster to it through
touches, and checks what is left on the board, that the save file lost exactly that one booster, that the next drag
moves a block, and that the level can still be won. The target is the blue two-cell block; a second blue block shows
whether the magnet pulled its colour, and the red block is what its keys, scissors, lock, ropes or glue act on.

Usage: playtest_booster_table.py PLAYTEST REPOSITORY
"""

import os
import sys

from playtest_board import Failures, Level, PlaytestError, run_all
from playtest_boosters import BoosterGame

HAMMER, MAGNET, ROCKET = 1, 2, 3
BUTTONS = {HAMMER: "btnHammerBooster", MAGNET: "btnMagnetBooster", ROCKET: "btnRocketBooster"}
NAMES = {HAMMER: "hammer", MAGNET: "magnet", ROCKET: "rocket"}
# Past the rocket's unlock level, so that the whole bar is open.
LEVEL = 19
# Every effect has played, and its blocks have flown, well within this time of the touch.
EFFECT = 3.6
BOMB_SECONDS = 8

# The fixture's blocks, as the board reports them.
TARGET = ("Blue", ((1, 1), (1, 2)))
HALF = ("Blue", ((1, 2),))  # the target after the rocket took its top unit
SECOND = ("Blue", ((3, 2),))
RED = ("Red", ((0, 2),))
INNER = ("Yellow", ((1, 1), (1, 2)))

# How each kind is made from the fixture: changes to the target (block 0) and the red block (block 2), and the glue.
KINDS = {
    "plain": ({}, {}, None),
    "frozen": ({"frozen": 1}, {}, None),
    "wooden": ({"wooden": 1}, {}, None),
    "locked": ({"locked": 1}, {}, None),
    "tied": ({"ropes": ["Red"]}, {}, None),
    "bomb": ({"bomb": BOMB_SECONDS}, {}, None),
    "double": ({"inner": "Yellow"}, {}, None),
    "glued": ({}, {}, [2, 0]),
    "key carrier": ({"keys": 1}, {"locked": 1}, None),
    "scissors carrier": ({"scissors": {"colour": "Red"}}, {"ropes": ["Red"]}, None),
}

# Per kind, per booster: the blocks left once the effect has played, and the cell of a block that the next drag must
# move out. A booster takes a hold off a frozen, locked or tied block and a bomb off its block, so that block is the
# one dragged; a removed carrier's key or scissors free the red block; the rocket splits what it does not loosen.
TABLE = {
    "plain": {HAMMER: ([SECOND, RED], RED), MAGNET: ([RED], RED), ROCKET: ([HALF, SECOND, RED], HALF)},
    "frozen": {HAMMER: ([TARGET, SECOND, RED], TARGET), MAGNET: ([TARGET, SECOND, RED], TARGET),
               ROCKET: ([TARGET, SECOND, RED], TARGET)},
    "wooden": {HAMMER: ([SECOND, RED], RED), MAGNET: ([RED], RED), ROCKET: ([HALF, SECOND, RED], RED)},
    "locked": {HAMMER: ([TARGET, SECOND, RED], TARGET), MAGNET: ([TARGET, RED], TARGET),
               ROCKET: ([TARGET, SECOND, RED], TARGET)},
    "tied": {HAMMER: ([TARGET, SECOND, RED], TARGET), MAGNET: ([TARGET, RED], TARGET),
             ROCKET: ([TARGET, SECOND, RED], TARGET)},
    "bomb": {HAMMER: ([TARGET, SECOND, RED], TARGET), MAGNET: ([TARGET, RED], TARGET),
             ROCKET: ([TARGET, SECOND, RED], TARGET)},
    "double": {HAMMER: ([INNER, SECOND, RED], INNER), MAGNET: ([INNER, RED], INNER),
               ROCKET: ([HALF, SECOND, RED], HALF)},
    "glued": {HAMMER: ([SECOND, RED], RED), MAGNET: ([RED], RED), ROCKET: ([TARGET, SECOND, RED], RED)},
    "key carrier": {HAMMER: ([SECOND, RED], RED), MAGNET: ([RED], RED), ROCKET: ([HALF, SECOND, RED], HALF)},
    "scissors carrier": {HAMMER: ([SECOND, RED], RED), MAGNET: ([RED], RED), ROCKET: ([HALF, SECOND, RED], HALF)},
}


def fixture(base, kind):
    target, red, glue = KINDS[kind]
    data = {**base.data, "blocks": [dict(b) for b in base.data["blocks"]]}
    data["blocks"][0].update(target)
    data["blocks"][2].update(red)
    if glue:
        data["groups"] = [glue]
    return Level(data)


def blocks(game):
    """The blocks standing on the board, as (colour, cells), in a fixed order."""
    standing = [b for b in game.board()["blocks"] if not b["leaving"]]
    return sorted((b["colour"], tuple(sorted(tuple(c) for c in b["cells"]))) for b in standing)


def route(block):
    """A drag from a block's first cell out through its gate: blue ones leave downwards, the rest upwards."""
    column, row = block[1][0]
    return [(column, row), (column, 6.5 if block[0] == "Blue" else -3.5)]


def drag_out(game, block):
    game.gesture(route(block))
    game.wait(1.2)
    return block not in blocks(game)


def play_out(game):
    """Drags every block left towards its gate, round after round, as long as one leaves."""
    while True:
        left = blocks(game)
        if not left or not any(drag_out(game, block) for block in left):
            return


def run(args):
    playtest, base, kind, booster = args
    expected, mover = TABLE[kind][booster]
    row = f"{NAMES[booster]} on a {kind} block"
    faults = []
    try:
        with BoosterGame(playtest, fixture(base, kind), LEVEL, counts=[2] * 6) as game:
            # A tap on the second blue block starts the level and wakes the bar without moving anything.
            game.touch(SECOND[1][0])
            game.wait(0.3)
            game.command(f"tap BoosterUI/{BUTTONS[booster]}")
            game.wait(0.6)
            game.touch(TARGET[1][0])
            game.wait(EFFECT)
            if kind == "bomb":
                # Long enough for the bomb to have gone off, had it stayed.
                game.wait(BOMB_SECONDS)
            left = blocks(game)
            if left != sorted(expected):
                faults.append(f"{row}: left {left}, not {sorted(expected)}")
            counts = game.saved_counts()
            wanted = [1 if i == booster else 2 for i in range(6)]
            if counts != wanted:
                faults.append(f"{row}: the save file holds {counts}, not {wanted}")
            state = game.board()["state"]
            if state != "Playing":
                faults.append(f"{row}: the level is {state} after the booster")
                return faults
            if mover in left and not drag_out(game, mover):
                faults.append(f"{row}: a drag does not move the {mover[0]} block at {mover[1]}: {blocks(game)}")
            play_out(game)
            state = game.board()["state"]
            if state != "Win":
                faults.append(f"{row}: the level cannot be won, {state} with {blocks(game)} left")
    except PlaytestError as error:
        faults.append(f"{row}: {error}")
    return faults


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    base = Level.load(os.path.join(repository, "tests", "levels", "booster-targets.json"))
    rows = [(playtest, base, kind, booster) for kind in TABLE for booster in (HAMMER, MAGNET, ROCKET)]
    failures = Failures()
    for faults in run_all(rows, run):
        for fault in faults:
            failures.check(False, fault)
    failures.finish("the hammer, the magnet and the rocket do what they should to every kind of block")


if __name__ == "__main__":
    main()
