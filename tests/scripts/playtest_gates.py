#!/usr/bin/env python3
"""Metal gates and obstacle tiles, played through touches on small levels and read off the board.

swap:      a red gate starts open and a blue one shut; they trade places with each exit, and a block leaves only
           through the one that is open.
shut:      the last red block leaves and shuts both gates on the blue block left: the level is lost, the revive view
           shows once, and a revive for coins opens the gates again, so the blue block leaves and the level is won.
obstacles: a red obstacle tile stands in the way of a blue block, lies down for a red one passing over it, and stands
           up again once the red block is put down elsewhere.

Usage: playtest_gates.py PLAYTEST LEVELS_DIR [SHOTS_DIR]
"""

import os
import sys

from playtest_board import Failures, Game, Level, PlaytestError, describe, run_all

# Long enough for an exit to finish and for the gates' look at the board that follows it.
SETTLE = 1.5


def at(board, colour):
    """The cells of every block of `colour` still on the board, and whether any is leaving."""
    return [(sorted(map(tuple, b["cells"])), b["leaving"]) for b in board["blocks"] if b["colour"] == colour]


def shot(game, shots, name):
    if shots:
        game.command(f"shot {os.path.join(shots, name)}")


def swap(playtest, levels, shots, failures):
    with Game(playtest, Level.load(os.path.join(levels, "metal-gates-swap.json"))) as game:
        shot(game, shots, "shutters-red-open-blue-shut.png")
        game.command("drag 3,2 3,0")
        game.wait(SETTLE)
        failures.check(at(game.board(), "Blue") == [([(3, 0)], False)],
                       f"swap: blue left through its shut gate: {describe(game.board())}")
        game.command("drag 0,2 0,0")
        game.wait(SETTLE)
        board = game.board()
        failures.check(at(board, "Red") == [([(1, 3)], False)], f"swap: red did not leave: {describe(board)}")
        shot(game, shots, "shutters-swapped.png")
        # The red gate is shut now: the second red block waits in front of it.
        game.command("drag 1,3 0,3 0,0")
        game.wait(SETTLE)
        board = game.board()
        failures.check(at(board, "Red") == [([(0, 0)], False)], f"swap: red left through its shut gate: {describe(board)}")
        failures.check(board["state"] == "Playing", f"swap: lost with the blue gate open: {describe(board)}")
        game.command("drag 3,0 3,1 3,0")
        game.wait(SETTLE)
        board = game.board()
        failures.check(not at(board, "Blue"), f"swap: blue did not leave through its open gate: {describe(board)}")
        game.command("drag 0,0 0,1 0,0")
        game.wait(SETTLE)
        board = game.board()
        failures.check(board["state"] == "Win" and not board["blocks"],
                       f"swap: the red gate did not open again: {describe(board)}")


def revive_count(game):
    return game.command("ui")["views"].count("Revive")


def shut(playtest, levels, shots, failures):
    with Game(playtest, Level.load(os.path.join(levels, "metal-gates-shut.json"))) as game:
        game.command("drag 0,2 0,0")
        game.wait(SETTLE)
        board = game.board()
        failures.check(board["state"] == "Lose", f"shut: not lost with every gate shut: {describe(board)}")
        failures.check(revive_count(game) == 1, "shut: the revive view is not open once")
        shot(game, shots, "shutters-all-shut-revive.png")
        game.wait(2)
        failures.check(revive_count(game) == 1 and game.board()["state"] == "Lose",
                       "shut: the loss was raised again while the level stood lost")
        game.command("tap Revive/reviveByDiamondButton")
        game.wait(1)
        board = game.board()
        failures.check(board["state"] == "Playing" and revive_count(game) == 0,
                       f"shut: the revive did not put the level back in play: {describe(board)}")
        game.command("drag 2,2 2,0")
        game.wait(SETTLE)
        board = game.board()
        failures.check(board["state"] == "Win", f"shut: the revive did not open the blue gate: {describe(board)}")


def obstacles(playtest, levels, shots, failures):
    with Game(playtest, Level.load(os.path.join(levels, "obstacle-tiles.json"))) as game:
        shot(game, shots, "obstacle-standing.png")
        game.command("drag 1,3 1,0")
        game.wait(0.5)
        board = game.board()
        failures.check(at(board, "Blue") == [([(1, 2)], False)],
                       f"obstacles: the standing tile did not stop blue: {describe(board)}")
        # Held, the red block lowers its tile and passes over it.
        game.down((0, 3))
        game.wait(0.2)
        shot(game, shots, "obstacle-flat-while-red-held.png")
        game.slide((0, 3), (0, 1), 12)
        game.slide((0, 1), (1, 1), 12)
        game.wait(0.2)
        shot(game, shots, "obstacle-flat-under-red.png")
        game.slide((1, 1), (3, 1), 24)
        game.wait(0.1)
        game.up()
        game.wait(0.5)
        board = game.board()
        failures.check(at(board, "Red") == [([(3, 1)], False)],
                       f"obstacles: red did not pass over its own tile: {describe(board)}")
        game.command("drag 1,2 1,0")
        game.wait(0.5)
        board = game.board()
        failures.check(at(board, "Blue") == [([(1, 2)], False)],
                       f"obstacles: the tile did not stand up again after red was put down: {describe(board)}")
        # Back on its tile, the red block keeps it flat.
        game.command("drag 3,1 1,1")
        game.wait(0.5)
        game.down((1, 2))
        game.wait(0.2)
        shot(game, shots, "obstacle-flat-with-red-on-it.png")
        game.up()


def main():
    playtest, levels = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    failures = Failures()

    def run(scenario):
        try:
            scenario(playtest, levels, shots, failures)
        except PlaytestError as error:
            failures.check(False, f"{scenario.__name__}: {error}")

    run_all([swap, shut, obstacles], run, jobs=3)
    failures.finish("metal gates swap, shut and revive; obstacle tiles stand and lie down")


if __name__ == "__main__":
    main()
