#!/usr/bin/env python3
"""A retry, a trip home or a loss in the middle of each booster's effect leaves nothing of it behind.

Every case plays the whole game on the booster fixture: it uses the booster once to the end, so that its models and
pools stand, takes the route once with nothing playing and notes the live objects, tweens, routines and
subscriptions at that point; then it comes back, starts the booster again, takes the same route in the middle of it,
and expects the same figures at the same point. The player's routes are the ones a touch can reach: the magnet hides
the retry and pause buttons while it plays, so there the app goes to the background instead, and the level is lost
by its timer running out; the freeze stops the timer, so it cannot be lost during one.

Usage: playtest_booster_interrupts.py PLAYTEST REPOSITORY
"""

import json
import os
import sys

from playtest_board import Failures, Game, Level, PlaytestError, run_all

LEVEL = 19
SECOND = (3, 2)  # a blue block that a tap can start the level on
TARGET = (1, 1)  # the two-cell blue block the boosters are aimed at
# The level's time when it is lost on purpose; the first use of a booster ends well within it.
SHORT = 16
# From the touch on the target: the moment each effect is cut short, and how long it takes to end of itself.
BOOSTERS = {
    "hammer": ("btnHammerBooster", 0.6, 2.2),
    "magnet": ("btnMagnetBooster", 1.0, 3.5),
    "rocket": ("btnRocketBooster", 0.8, 2.5),
    # The freeze is applied by its tap; its frost stays for ten seconds.
    "freeze": ("btnFreezeBooster", 1.0, 11.0),
}
# The banner slides in for this long before a booster can be aimed.
AIM = 0.6
# Anything a route starts (views opening, a level building) has settled by then.
SETTLE = 4.0
COUNTED = ("objects", "tweens", "routines", "subscriptions")


class Run(Game):
    """The whole game from its home screen, on the fixture as the player's current level."""

    def __init__(self, playtest, level, seconds):
        level = Level({**level.data, "seconds": seconds})
        save = {"User Resources": json.dumps({"CoinQuantity": 400.0, "BoosterQuantities": [9] * 6, "Lives": 5})}
        # With the home screen from the second level on, the pause view offers the way home.
        files = {"Services/remote_config.json": json.dumps({"menu_start_level": 2})}
        super().__init__(playtest, level, LEVEL, save=save, files=files, scene=None)

    def _start(self):
        self.command("until PrivacyConsent/btnContinue")
        self.command("tap PrivacyConsent/btnContinue")
        self.play()

    def play(self):
        self.command("until MainMenu/StartButton")
        # The home screen takes taps once it has slid in.
        self.wait(1.0)
        self.command("tap MainMenu/StartButton")
        Game._start(self)

    def tap_cell(self, cell):
        self.down(cell)
        self.up()

    def begin(self):
        """The first touch, which starts the level and wakes the bar."""
        self.tap_cell(SECOND)
        self.wait(0.3)

    def use(self, booster):
        """Starts a booster; returns how long its effect takes from here."""
        button, _, length = BOOSTERS[booster]
        self.command(f"tap BoosterUI/{button}")
        if booster != "freeze":
            self.wait(AIM)
            self.tap_cell(TARGET)
        return length

    def counts(self):
        """The lowest figures over a second: a routine of the game blinks once a second, a leftover stays."""
        lowest = None
        for _ in range(10):
            stats = self.command("stats")
            lowest = {k: min(lowest[k], stats[k]) if lowest else stats[k] for k in COUNTED}
            self.wait(0.1)
        return lowest


def after_level_start(run):
    run.wait(SETTLE)
    return run.counts()


def retry(run):
    run.command("tap GameplayHud/replayButton")
    run.command("until Retry/replayLevelButton 3")
    run.command("tap Retry/replayLevelButton")
    Game._start(run)
    counts = after_level_start(run)
    run.begin()
    return counts


def home(run):
    run.command("tap GameplayHud/pauseButton")
    run.command("until Pause/returnHomeButton 3")
    run.command("tap Pause/returnHomeButton")
    run.command("until Pause/btnGiveUp 3")
    run.command("tap Pause/btnGiveUp")
    run.command("until MainMenu/StartButton")
    run.wait(SETTLE)
    counts = run.counts()
    run.play()
    run.begin()
    return counts


def loss(run):
    run.command(f"until Revive {SHORT + 15}")
    run.wait(SETTLE)
    counts = run.counts()
    # The player gives the level up, goes home and plays it again.
    run.command("tap Revive/closeButton")
    run.command("until Revive/btnCloseLiveInfo 3")
    run.command("tap Revive/btnCloseLiveInfo")
    run.play()
    run.begin()
    return counts


def background(run):
    run.command("pause")
    run.wait(1.0)
    run.command("resume")
    run.wait(SETTLE)
    return run.counts()


ROUTES = {"retry": retry, "home": home, "loss": loss, "background": background}
CASES = [("hammer", "retry"), ("hammer", "home"), ("hammer", "loss"),
         ("magnet", "background"), ("magnet", "loss"),
         ("rocket", "retry"), ("rocket", "home"), ("rocket", "loss"),
         ("freeze", "retry"), ("freeze", "home")]


def run_case(args):
    playtest, level, booster, route = args
    name = f"{route} during the {booster}"
    take = ROUTES[route]
    faults = []
    try:
        with Run(playtest, level, SHORT if route == "loss" else 300) as run:
            run.begin()
            run.wait(run.use(booster) + 1.0)
            if route == "background":
                # The point compared with is the end of a booster that nothing interrupted, on the board as new.
                retry(run)
                run.wait(run.use(booster) + SETTLE)
                before = run.counts()
                retry(run)
            else:
                before = take(run)
            if route == "loss":
                # Started so that the time runs out in the middle of the effect.
                _, into, _ = BOOSTERS[booster]
                run.wait(SHORT - 0.3 - AIM - into)
                run.use(booster)
            else:
                run.use(booster)
                run.wait(BOOSTERS[booster][1])
            after = take(run)
            if after != before:
                faults.append(f"{name} left {after}, against {before}")
            button = BOOSTERS[booster][0]
            if not any(b["name"] == f"BoosterUI/{button}" and b["tappable"] for b in run.command("ui")["buttons"]):
                faults.append(f"{name}: the {booster} cannot be tapped afterwards")
    except PlaytestError as error:
        faults.append(f"{name}: {error}")
    return faults


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    level = Level.load(os.path.join(repository, "tests", "levels", "booster-targets.json"))
    failures = Failures()
    for faults in run_all([(playtest, level, booster, route) for booster, route in CASES], run_case):
        for fault in faults:
            failures.check(False, fault)
    failures.finish("a retry, a trip home or a loss during a booster leaves nothing of it behind")


if __name__ == "__main__":
    main()
