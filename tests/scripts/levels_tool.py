#!/usr/bin/env python3
"""The level tool's grid rules on small boards, each against what the game does, and the shipped campaign against
the rules it is built to: every level solvable, timed and full enough, no repeats, every element in three levels.

Usage: levels_tool.py REPOSITORY
"""

import os
import sys


def board(floor, blocks, gates, **extra):
    return dict({"seconds": 60, "floor": floor, "blocks": blocks, "gates": gates}, **extra)


def red(cells, **extra):
    return dict({"colour": "Red", "cells": cells}, **extra)


def main():
    repository = sys.argv[1]
    sys.path.insert(0, os.path.join(repository, "tools", "levels"))
    from board import Level, canonical
    import measure

    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    # Whether a lone block on a 4 by 4 board can leave in one move, by the gate it is given.
    gate_cases = [
        ("a two-wide block through a gate of two", red([[1, 2], [2, 2]]), {"span": 2, "cell": [1, 0]}, True),
        ("a two-wide block never through a gate of one", red([[1, 2], [2, 2]]), {"cell": [1, 0]}, False),
        ("a block beside the gate's span slides along to it", red([[0, 3]]), {"cell": [3, 0]}, True),
        ("a star block only through a star gate", red([[1, 1]], star=True), {"cell": [1, 0]}, False),
        ("a plain block never through a star gate", red([[1, 1]]), {"cell": [1, 0], "star": True}, False),
        ("an iced gate waits for exits", red([[1, 1]]), {"cell": [1, 0], "ice": 1}, False),
        ("a shut shutter takes nothing", red([[1, 1]]), {"cell": [1, 0], "shutter": "Closed"}, False),
        ("an open shutter takes it", red([[1, 1]]), {"cell": [1, 0], "shutter": "Open"}, True),
        ("an arrow block keeps to its axis", red([[0, 2]], axis="Horizontal"), {"cell": [0, 0]}, False),
        ("a frozen block waits", red([[1, 1]], frozen=1), {"cell": [1, 0]}, False),
    ]
    for name, block, gate, leaves in gate_cases:
        level = Level(board(["####"] * 4, [block], [dict({"colour": "Red", "side": "Up"}, **gate)]))
        check((level.free_at_start() == 1) == leaves, f"{name}: {'stays' if leaves else 'leaves'} on the grid")
    # The game widens a gate's span a little either side; a block a cell wider still never fits, even a long one.
    wide = Level(board(["######"] * 3, [red([[c, 2] for c in range(5)])],
                       [{"colour": "Red", "side": "Down", "cell": [1, 2], "span": 4}]))
    check(wide.free_at_start() == 0, "a five-wide block never fits a gate of four")

    # An Up gate is looked for only from the top half of the board: a block low on the board never sees it.
    low = Level(board(["#"] * 6, [red([[0, 4], [0, 5]], axis="Horizontal")], [{"colour": "Red", "side": "Up",
                                                                                "cell": [0, 0]}]))
    check(low.solve() is None, "a block that cannot leave its lower half finds no Up gate")

    # Blue stands in red's way out: red's only way is round it, after blue steps aside.
    ring = Level(board(["###", "###", "###"],
                       [red([[1, 1], [1, 2]], axis="Vertical"), {"colour": "Blue", "cells": [[1, 0]], "axis": "Vertical"}],
                       [{"colour": "Red", "side": "Up", "cell": [1, 0]}, {"colour": "Blue", "side": "Down",
                                                                          "cell": [2, 2]}]))
    check(ring.solve() is None, "two arrow blocks that block each other for good are not solved")
    parked = Level(board(["###", "###", "###"],
                         [red([[1, 1], [1, 2]], axis="Vertical"), {"colour": "Blue", "cells": [[1, 0]]}],
                         [{"colour": "Red", "side": "Up", "cell": [1, 0]}, {"colour": "Blue", "side": "Down",
                                                                            "cell": [1, 2]}]))
    steps = parked.solve()
    check(steps is not None and parked.needs_parking(), "blue must step aside before red goes, then go round")
    if steps:
        lines = measure.gestures(parked, steps)
        check(lines[0].startswith("drag 1,0 ") and lines[-1] == "wait 2", f"the gestures start on blue: {lines}")

    # Shutters switch at each exit and the level is lost when every block left waits on shut ones.
    shutters = Level(board(["###", "###"], [red([[0, 0]]), {"colour": "Blue", "cells": [[2, 0]]}],
                           [{"colour": "Red", "side": "Up", "cell": [0, 0], "shutter": "Open"},
                            {"colour": "Blue", "side": "Up", "cell": [2, 0], "shutter": "Open"}]))
    check(shutters.solve() is None, "both open shutters shut once the first block leaves: the second is lost")

    # Keys open locks and scissors cut ropes of their colour, when their carrier leaves.
    carriers = Level(board(["####", "####"], [red([[0, 0]], locked=1), {"colour": "Blue", "cells": [[3, 0]], "keys": 1}],
                           [{"colour": "Red", "side": "Up", "cell": [0, 0]}, {"colour": "Blue", "side": "Up",
                                                                              "cell": [3, 0]}]))
    steps = carriers.solve()
    check(steps is not None and carriers.blocks[steps[0][1][0]].colour == "Blue", "the key's carrier goes first")

    # The hopping blocker goes round clockwise from the top left, over the outermost gates only.
    hops = Level(board(["###", "###", "###"], [red([[1, 1]])],
                       [{"colour": "Red", "side": "Left", "cell": [0, 1]}, {"colour": "Blue", "side": "Up",
                                                                             "cell": [1, 0]},
                        {"colour": "Green", "side": "Right", "cell": [2, 1]},
                        {"colour": "Disabled", "side": "Down", "cell": [1, 2]}], jumper=1))
    check([hops.jumper_gate(e) for e in range(4)] == [1, 2, 0, 1], "the blocker hops up, right, left, skipping grey")

    # A mirrored, recoloured board is the same board.
    one = board(["###", "##."], [red([[0, 0], [1, 0]]), {"colour": "Blue", "cells": [[0, 1]]}],
                [{"colour": "Red", "side": "Up", "cell": [0, 0], "span": 2}])
    other = board(["###", ".##"], [{"colour": "Green", "cells": [[1, 0], [2, 0]]}, {"colour": "Red",
                                                                                   "cells": [[2, 1]]}],
                  [{"colour": "Green", "side": "Up", "cell": [1, 0], "span": 2}])
    check(canonical(one) == canonical(other), "a mirrored, recoloured board is found to be a repeat")

    # The shipped campaign.
    levels = measure.load_levels(repository)
    with open(os.path.join(repository, "assets", "Configs", "plmConfig.json")) as file:
        import json
        table = json.load(file)["levelDifficulties"]
    for number, level in levels.items():
        found, _ = measure.faults(level, number, table[number - 1] if number <= len(table) else "Normal")
        for fault in found:
            failures.append(f"level {number}: {fault}")
    failures.extend(measure.campaign_faults(levels, table))

    if failures:
        print("\n".join(failures))
        print(f"{len(failures)} failed")
        return 1
    print(f"the grid rules hold and {len(levels)} levels make a campaign")
    return 0


if __name__ == "__main__":
    sys.exit(main())
