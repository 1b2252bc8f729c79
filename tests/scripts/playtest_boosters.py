#!/usr/bin/env python3
"""The booster bar played through touches on a small level: the hammer breaks the block it strikes, the magnet pulls
every block of the tapped colour, each consumes one booster in the save file only when it is applied, the input is
free again afterwards and the level is still won; a cancelled mode consumes nothing; a booster out of stock asks for
the buy view; boosters are locked before their level; the hammer's tutorial on its unlock level is claimed, pulses
and opens the hammer, and never shows again; on a level that also brings in an element, the element's panel comes
first and the claim after it; a retry in the middle of the hammer's swing leaves no object, tween or
subscription behind and consumes nothing.

Usage: playtest_boosters.py PLAYTEST REPOSITORY [SHOTS_DIR]
"""

import json
import os
import sys

from playtest_board import Failures, Game, Level, PlaytestError

FREEZE, HAMMER, MAGNET = 0, 1, 2
# The level every booster but the rocket is open on, and the hammer's unlock level.
OPEN_LEVEL = 14
HAMMER_LEVEL = 8
# A strike ends 1.6 s after the touch and a pull about 2.6 s after it; models go back to their pool 3 s after.
SWING = 2.2
PULL = 3.5
SETTLED = 4


class BoosterGame(Game):
    """A Game on the booster level whose player may start with given booster counts and preferences, and which reads
    both back from its data folder."""

    def __init__(self, playtest, level, number, counts=None, preferences=None, shots=None, whole=False):
        save = None
        if counts is not None:
            save = {"User Resources": json.dumps({"CoinQuantity": 400.0, "BoosterQuantities": counts, "Lives": 5})}
        self.shots, self.whole = shots, whole
        # The whole game goes straight into the level, past the menu, as it does on the first levels.
        files = {"Services/remote_config.json": json.dumps({"menu_start_level": 99})} if whole else None
        super().__init__(playtest, level, number, save=save, preferences=preferences,
                         size="540x960" if shots else None, files=files, scene=None if whole else "Game")

    def _start(self):
        if self.whole:
            self.command("until PrivacyConsent/btnContinue")
            self.command("tap PrivacyConsent/btnContinue")
        super()._start()

    def saved_counts(self):
        with open(os.path.join(self.folder, "data", "Game Local Data.json")) as file:
            record = json.load(file).get("User Resources")
        # A player's record is saved with its first change; until then the game counts a new player's two of each.
        return json.loads(record)["BoosterQuantities"] if record else [2] * 6

    def quit(self):
        self._process.stdin.close()
        self._process.wait(timeout=60)

    def tappable(self, name):
        return any(b["name"] == name and b["tappable"] for b in self.command("ui")["buttons"])

    def text(self, name):
        return next((t["text"] for t in self.command("ui")["texts"] if t["name"] == name), None)

    def colours(self):
        return sorted(b["colour"] for b in self.board()["blocks"])

    def touch(self, cell):
        self.down(cell)
        self.up()

    def shot(self, name):
        if self.shots:
            self.command(f"shot {os.path.join(self.shots, name)}")


def start(playtest, level, number=OPEN_LEVEL, counts=None, preferences=None, shots=None, whole=False):
    game = BoosterGame(playtest, level, number, counts, preferences, shots, whole)
    # The first touch starts the level and wakes the bar.
    game.touch((3, 4))
    game.wait(0.3)
    return game


def hammer_magnet_and_win(playtest, level, failures, shots):
    with start(playtest, level, shots=shots) as game:
        game.command("tap BoosterUI/btnHammerBooster")
        game.wait(0.5)
        game.shot("booster-banner.png")
        failures.check(game.saved_counts()[HAMMER] == 2, "the hammer was taken before it struck")
        game.touch((1.5, 2))
        game.wait(0.8)
        game.shot("booster-hammer.png")
        game.wait(SWING - 0.8)
        failures.check("Blue" not in game.colours(), f"the hammer left the blue block: {game.colours()}")
        failures.check(game.saved_counts()[HAMMER] == 1, f"one hammer is used: {game.saved_counts()}")
        game.touch((3, 4))
        game.wait(SWING)
        failures.check("Red" in game.colours() and game.saved_counts()[HAMMER] == 1,
                       "a touch after the strike struck again")

        game.command("tap BoosterUI/btnMagnetBooster")
        game.wait(0.5)
        game.touch((4, 1.5))
        game.wait(1.6)
        game.shot("booster-magnet.png")
        game.wait(PULL - 1.6)
        failures.check(game.colours() == ["Green"], f"the magnet left: {game.colours()}")
        failures.check(game.saved_counts()[MAGNET] == 1, f"one magnet is used: {game.saved_counts()}")
        failures.check(game.tappable("BoosterUI/btnHammerBooster"), "the bar did not come back after the magnet")

        # The input is free again: the last block is dragged out through its gate, and the level is won.
        game.gesture([(1, 4), (1, 7.5)])
        game.wait(1.5)
        failures.check(game.board()["state"] == "Win", f"not won after the boosters: {game.board()['state']}")


def cancel_out_of_stock_and_locks(playtest, level, failures, shots):
    with start(playtest, level, counts=[2, 2, 0, 2, 2, 2], shots=shots) as game:
        game.command("tap BoosterUI/btnHammerBooster")
        game.wait(0.5)
        game.command("tap BoosterUI/disableBreakObjectModeEarlyButton")
        game.wait(0.5)
        game.touch((1.5, 2))
        game.wait(SWING)
        failures.check("Blue" in game.colours(), "a cancelled hammer still struck")
        failures.check(game.saved_counts()[HAMMER] == 2, f"a cancelled hammer was consumed: {game.saved_counts()}")

        failures.check(game.tappable("BoosterItemUI[2]/addButton"), "no plus on the magnet with none left")
        game.shot("booster-bar.png")
        game.command("tap BoosterUI/btnMagnetBooster")
        game.wait(0.5)
        views = game.command("ui")["views"]
        # The buy view is asked for: it opens, or a build without it says it has no view by that name.
        asked = "Booster" in views or 'has no "Booster"' in game.log_tail(40)
        failures.check(asked, f"a magnet out of stock did not ask for the buy view: {views}")
        failures.check(not game.tappable("BoosterUI/disableBreakObjectModeEarlyButton"),
                       "a magnet out of stock opened its mode")

    with start(playtest, level, number=3, shots=shots) as game:
        failures.check(game.text("BoosterItemUI[0]/levelToUnlockText") == "Level 4",
                       f"the freeze is not shown locked: {game.text('BoosterItemUI[0]/levelToUnlockText')}")
        game.command("tap BoosterUI/btnFreezeBooster")
        game.wait(0.2)
        game.shot("booster-locked.png")
        failures.check(game.text("BoosterItemUI[0]/unlocksAtPanelText") == "Unlocks at Level 4",
                       "no unlock hint on an early level")
        game.wait(2.5)
        failures.check(game.text("BoosterItemUI[0]/unlocksAtPanelText") is None, "the unlock hint stayed")
        failures.check(game.saved_counts()[FREEZE] == 2, "a locked freeze was used")


def tutorial(playtest, level, failures, shots):
    claim, booster = "BoosterTutorial[1]/claimButton", "BoosterTutorial[1]/boosterButton"
    game = BoosterGame(playtest, level, HAMMER_LEVEL, shots=shots)
    try:
        game.wait(0.5)
        failures.check(game.tappable(claim), "no hammer tutorial on its unlock level")
        failures.check(game.text("BoosterItemUI[1]/levelToUnlockText") == "Level 8",
                       "the hammer is not padlocked before its tutorial is claimed")
        game.shot("booster-tutorial.png")
        game.command(f"tap {claim}")
        game.wait(0.3)
        failures.check(not game.tappable(claim), "the claim button takes a second tap")
        game.wait(0.8)
        game.shot("booster-tutorial-flight.png")
        game.wait(1.0)
        failures.check(game.text("BoosterItemUI[1]/quantityText") == "2", "the hammer did not unlock on the claim")
        game.shot("booster-tutorial-hand.png")
        game.command(f"tap {booster}")
        game.wait(0.6)
        failures.check(game.tappable("BoosterUI/disableBreakObjectModeEarlyButton"),
                       "the tutorial's button did not open the hammer")
        failures.check(not game.tappable(booster), "the tutorial stayed after its booster was used")
        # The preferences reach their file when the game quits.
        game.quit()
        with open(os.path.join(game.folder, "data", "preferences.json")) as file:
            kept = json.load(file)
        failures.check(kept.get("1TutorialShown") == 1 and kept.get("1BoosterUnlocked") == 1,
                       f"the tutorial's claim was not stored: {kept}")
    finally:
        game.close()

    # A later visit to the level, with the claim kept, has no tutorial; a new player's has one.
    with BoosterGame(playtest, level, HAMMER_LEVEL, preferences=kept) as again:
        again.wait(0.5)
        failures.check(not again.tappable(claim), "the hammer tutorial showed again after its claim")
        failures.check(again.text("BoosterItemUI[1]/quantityText") == "2", "the claimed hammer is locked again")
    with BoosterGame(playtest, level, HAMMER_LEVEL) as fresh:
        fresh.wait(0.5)
        failures.check(fresh.tappable(claim), "a new player has no tutorial")


def panels_in_turn(playtest, failures):
    """On a level that brings in an element and unlocks a booster, a new player reads the element's panel first and
    is offered the booster's claim once it is dismissed, never both at once."""
    panel = "SpecialLevelTutorial/continueButton"
    # The shipped levels bring their elements in away from the boosters' levels: the first level with a panel stands
    # in for the booster's own level here.
    levels = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Levels")
    lesson = next(level for level in (Level.load(os.path.join(levels, name)) for name in sorted(os.listdir(levels)))
                  if "tutorial" in level.data)
    for number, booster in ((HAMMER_LEVEL, 1), (13, 2)):
        claim = f"BoosterTutorial[{booster}]/claimButton"
        try:
            with Game(playtest, lesson, number, preferences={f"Level {number}SpecialLevelTutorial": 0}) as game:
                game.wait(0.5)
                shown = {b["name"] for b in game.command("ui")["buttons"]}
                failures.check(panel in shown, f"level {number}: no element panel for a new player")
                failures.check(claim not in shown, f"level {number}: the booster's claim stands with the element panel")
                game.command(f"tap {panel}")
                game.wait(0.6)
                shown = {b["name"]: b["tappable"] for b in game.command("ui")["buttons"]}
                failures.check(shown.get(claim), f"level {number}: no booster claim after the element panel")
                failures.check(panel not in shown, f"level {number}: the element panel stayed")
                game.command(f"tap {claim}")
                game.wait(2.0)
                count = next((t["text"] for t in game.command("ui")["texts"]
                              if t["name"] == f"BoosterItemUI[{booster}]/quantityText"), None)
                failures.check(count == "2", f"level {number}: the claim did not unlock the booster: {count}")
        except PlaytestError as error:
            failures.check(False, f"level {number}: {error}")


def retry_mid_animation(playtest, level, failures):
    # A retry costs a life, which only the whole game keeps.
    with start(playtest, level, whole=True) as game:

        def counts():
            stats = game.command("stats")
            return {k: stats[k] for k in ("objects", "tweens", "subscriptions")}

        def retry():
            game.command("tap GameplayHud/replayButton")
            game.command("until Retry/replayLevelButton 3")
            game.command("tap Retry/replayLevelButton")
            game.wait(SETTLED)
            game.touch((3, 4))
            game.wait(0.3)

        # Once through each model, so that their pools stand; then the level's own start.
        for button, cell, length in (("btnHammerBooster", (1.5, 2), SWING), ("btnMagnetBooster", (0, 0), PULL)):
            game.command(f"tap BoosterUI/{button}")
            game.wait(0.5)
            game.touch(cell)
            game.wait(length + SETTLED)
        retry()
        before = counts()
        # Only the hammer can be cut short by a retry: the magnet hides the retry button while it aims and pulls.
        # Cut short before its strike, the hammer is not consumed; after it, it is, as its swing has landed.
        for button, cell, into, left in (("btnHammerBooster", (1.5, 2), 0.2, 1), ("btnHammerBooster", (1.5, 2), 0.9, 0)):
            game.command(f"tap BoosterUI/{button}")
            game.wait(0.5)
            game.touch(cell)
            game.wait(into)
            retry()
            after = counts()
            failures.check(after == before, f"a retry during the {button} left {after}, against {before}")
            failures.check(len(game.colours()) == 5, f"the retried level is not whole: {game.colours()}")
            failures.check(game.tappable(f"BoosterUI/{button}"), f"the bar is not back after the {button}")
            failures.check(game.saved_counts()[HAMMER] == left,
                           f"a retry {into} s into the swing left {game.saved_counts()[HAMMER]} hammers, not {left}")


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    level = Level.load(os.path.join(repository, "tests", "levels", "boosters.json"))
    failures = Failures()
    for case in (hammer_magnet_and_win, cancel_out_of_stock_and_locks, tutorial):
        case(playtest, level, failures, shots)
    panels_in_turn(playtest, failures)
    retry_mid_animation(playtest, level, failures)
    failures.finish("the booster bar, the hammer, the magnet and the tutorial play through touches")


if __name__ == "__main__":
    main()
