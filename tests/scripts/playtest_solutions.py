#!/usr/bin/env python3
"""Every tests/solutions/NNN.txt wins its shipped level from the untouched start: the level is won and no block is left.
Past the last level play loops: level 101 is the loop's first template, won by that level's solution.

Usage: playtest_solutions.py PLAYTEST REPOSITORY
"""

import glob
import os
import sys

from playtest_board import Failures, Level, PlaytestError, Game, describe, run_all


# The first level past the last, and the template the loop plays for it.
LOOPED = (101, 20)


def play(playtest, repository, solution, number=None):
    template = int(os.path.splitext(os.path.basename(solution))[0])
    number = number or template
    level = Level.load(os.path.join(repository, "assets", "Levels", f"{template:03}.json"))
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
    cases = [(s, None) for s in solutions]
    looped = os.path.join(repository, "tests", "solutions", f"{LOOPED[1]:03}.txt")
    if os.path.exists(os.path.join(repository, "assets", "Levels", f"{LOOPED[0] - 1:03}.json")):
        cases.append((looped, LOOPED[0]))
    for (solution, number), fault in zip(cases, run_all(cases, lambda c: play(playtest, repository, *c))):
        failures.check(fault is None, f"level {number}: {fault}" if number and fault else fault)
    failures.finish(f"{len(solutions)} solutions win their levels" + (", and the loop's first" if len(cases) > len(solutions) else ""))


if __name__ == "__main__":
    main()
