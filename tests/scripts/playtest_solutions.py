#!/usr/bin/env python3
"""Every tests/solutions/NNN.txt wins its shipped level from the untouched start: the level is won and no block is left.

Usage: playtest_solutions.py PLAYTEST REPOSITORY
"""

import glob
import os
import sys

from playtest_board import Failures, Level, PlaytestError, Game, describe, run_all


def play(playtest, repository, solution):
    number = int(os.path.splitext(os.path.basename(solution))[0])
    level = Level.load(os.path.join(repository, "assets", "Levels", f"{number:03}.json"))
    with open(solution) as file:
        lines = [line.strip() for line in file if line.strip() and not line.lstrip().startswith("#")]
    try:
        # The boosters' tutorials, which would hold the board on their unlock levels, are behind this player.
        shown = {f"{index}TutorialShown": 1 for index in range(4)}
        with Game(playtest, level, number, shipped=True, preferences=shown) as game:
            before = game.board()
            if before["level"] != number or len(before["blocks"]) != len(level.data["blocks"]):
                return f"{solution}: the level did not start untouched: {describe(before)}"
            for line in lines:
                game.command(line)
            end = game.board()
            if end["state"] != "Win" or end["blocks"]:
                return f"{solution}: not won at the end: {describe(end)}"
    except PlaytestError as error:
        return f"{solution}: {error}"
    return None


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    solutions = sorted(glob.glob(os.path.join(repository, "tests", "solutions", "[0-9][0-9][0-9].txt")))
    failures = Failures()
    failures.check(solutions, "no solutions found")
    for solution, fault in zip(solutions, run_all(solutions, lambda s: play(playtest, repository, s))):
        failures.check(fault is None, fault)
    failures.finish(f"{len(solutions)} solutions win their levels")


if __name__ == "__main__":
    main()
