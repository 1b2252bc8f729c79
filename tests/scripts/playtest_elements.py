#!/usr/bin/env python3
"""The special elements played through touches on small fixture levels: each holds its block, counts what it should
and lets it go. A frozen block melts over three exits and a wooden one over its count; a locked block opens with the
keys that other blocks carry out; a tied block is freed by scissors, single-use ones cutting one rope only; a bomb
counts only after the first touch, holds while the pause view is open, loses the level as a bomb loss, and a revive
gives it more time.

Usage: playtest_elements.py PLAYTEST LEVELS_DIR [SHOTS_DIR]
"""

import json
import os
import sys

from playtest_board import Failures, Game, Level

# What a revive gives each bomb, and the pause between a bomb's last second and the loss.
BOMB_TIME_ADDED = 20
LOSS_DELAY = 0.75


def fixture(levels, name, change=None):
    with open(os.path.join(levels, f"elements-{name}.json")) as file:
        data = json.load(file)
    if change:
        change(data)
    return Level(data)


def block_of(board, colour):
    return next((b for b in board["blocks"] if b["colour"] == colour), None)


def count(board, colour):
    return sum(1 for b in board["blocks"] if b["colour"] == colour)


def leave(game, start, out):
    """Drags a block from `start` through the gate at `out`, and lets it finish leaving."""
    game.gesture([start, out])
    game.wait(1.2)


def try_to_free(game, failures, name, colour, start, out, freed):
    """Drags the held block toward its gate: it must stay put while held and be gone once free."""
    before = block_of(game.board(), colour)
    game.gesture([start, out])
    game.wait(1.2)
    after = block_of(game.board(), colour)
    if freed:
        failures.check(after is None, f"{name}: the block did not leave once free: {after}")
    else:
        failures.check(after is not None and after["cells"] == before["cells"] and after["offset"] == [0.0, 0.0],
                       f"{name}: the held block moved: {before} -> {after}")


def shot(game, shots, name):
    if shots:
        game.command(f"shot {os.path.join(shots, name)}")


def melting(playtest, levels, failures, shots, kind, steps):
    """The blue block is held until `steps` red blocks have left, and leaves at the next try."""
    def change(data):
        blue = data["blocks"][0]
        del blue["frozen"]
        blue[kind] = steps
    with Game(playtest, fixture(levels, "melt", change)) as game:
        shot(game, shots, f"{kind}.png")
        reds = [(0, 1), (0, 2), (0, 3)]
        for step in range(steps):
            try_to_free(game, failures, f"{kind} after {step} exits", "Blue", (2, 2), (2, 5.5), freed=False)
            leave(game, reds[step], (0, -1.5))
            failures.check(count(game.board(), "Red") == 2 - step, f"{kind}: red block {step} did not leave")
        try_to_free(game, failures, f"{kind} after {steps} exits", "Blue", (2, 2), (2, 5.5), freed=True)


def locked(playtest, levels, failures, shots):
    with Game(playtest, fixture(levels, "lock")) as game:
        shot(game, shots, "locked.png")
        try_to_free(game, failures, "locked, no key yet", "Yellow", (2, 1), (2, 4.5), freed=False)
        leave(game, (0, 1), (0, -1.5))
        game.wait(0.5)  # the key's flight
        try_to_free(game, failures, "locked, one key of two", "Yellow", (2, 1), (2, 4.5), freed=False)
        leave(game, (0, 2), (0, -1.5))
        game.wait(0.5)
        try_to_free(game, failures, "locked, both keys", "Yellow", (2, 1), (2, 4.5), freed=True)


def tied(playtest, levels, failures, shots, single_use):
    name = "tied, single-use scissors" if single_use else "tied, reusable scissors"

    def change(data):
        data["blocks"][1]["scissors"]["singleUse"] = single_use
    with Game(playtest, fixture(levels, "ropes", change)) as game:
        if not single_use:
            shot(game, shots, "tied.png")
        try_to_free(game, failures, f"{name}, nothing cut", "Blue", (2, 1), (2, 4.5), freed=False)
        leave(game, (0, 1), (0, -1.5))
        game.wait(1.5)  # the scissors' flight and snip
        try_to_free(game, failures, f"{name}, first scissors used", "Blue", (2, 1), (2, 4.5), freed=not single_use)
        if single_use:
            leave(game, (0, 2), (0, -1.5))
            game.wait(1.5)
            try_to_free(game, failures, f"{name}, second scissors used", "Blue", (2, 1), (2, 4.5), freed=True)


def until_lost(game, seconds):
    """Steps until the revive view opens; the seconds it took, or None."""
    waited = 0.0
    while waited < seconds:
        if "Revive" in game.command("ui")["views"]:
            return waited
        game.wait(0.25)
        waited += 0.25
    return None


def text(game, name):
    return next((t["text"] for t in game.command("ui")["texts"] if t["name"] == name), None)


def bomb(playtest, levels, failures, shots):
    with Game(playtest, fixture(levels, "bomb")) as game:
        shot(game, shots, "bomb.png")
        seconds = game.level.data["blocks"][0]["bomb"]
        # Untouched, the level waits and so does the bomb.
        failures.check(until_lost(game, seconds + 3) is None, "bomb: it went off before the level was touched")
        # The first touch starts it; the pause view holds it.
        game.down((0, 2))
        game.up()
        game.wait(1)
        game.command("show Pause")
        game.wait(0.5)
        failures.check("Pause" in game.command("ui")["views"], "bomb: the pause view did not open")
        game.wait(seconds + 3)
        failures.check(game.board()["state"] == "Playing", "bomb: it went off while the level was paused")
        game.command("tap Pause/btnClose")
        # From the touch it counts S down to 0 a second at a time and explodes a second after showing 0; one or two of
        # those steps came before the pause, and the loss follows the explosion.
        lost_after = until_lost(game, seconds + 5)
        earliest, latest = seconds - 1 + LOSS_DELAY, seconds + 1 + LOSS_DELAY + 0.5
        failures.check(lost_after is not None and earliest <= lost_after <= latest,
                       f"bomb: the loss came {lost_after} s after the pause, not {earliest} to {latest} s")
        failures.check(game.board()["state"] == "Lose", "bomb: the level is not lost")
        game.wait(0.5)
        shot(game, shots, "bomb-lost.png")
        title = text(game, "Revive/title")
        failures.check(title == "Boom!", f"bomb: the revive view says {title!r}, not the bomb loss")
        game.command("tap Revive/reviveByDiamondButton")
        game.wait(0.5)
        failures.check(game.board()["state"] == "Playing", "bomb: the revive did not put the level back in play")
        # The exploded bomb starts again from the added time and goes off that long after the revive.
        failures.check(until_lost(game, BOMB_TIME_ADDED - 3) is None, "bomb: the revive gave it too little time")
        again = until_lost(game, 6)
        failures.check(again is not None, "bomb: after the revive it never went off again")


def main():
    playtest, levels = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    failures = Failures()
    melting(playtest, levels, failures, shots, "frozen", 3)
    melting(playtest, levels, failures, shots, "wooden", 2)
    locked(playtest, levels, failures, shots)
    tied(playtest, levels, failures, shots, single_use=True)
    tied(playtest, levels, failures, shots, single_use=False)
    bomb(playtest, levels, failures, shots)
    failures.finish("the elements hold, count and let go as they should")


if __name__ == "__main__":
    main()
