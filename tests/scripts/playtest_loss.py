#!/usr/bin/env python3
"""The loss road and the retry, played through touches on the whole game from the loading scene: a level whose time
runs out shows the revive view; a revive for coins and one for a rewarded advert put the level back in play with the
revive time; giving up replays the level at no cost, a retry costs a life, down to none; and each run is followed by a
relaunch on the same data that finds the right level, coins and lives.

Usage: playtest_loss.py PLAYTEST REPOSITORY [SHOTS_DIR]
"""

import json
import os
import shutil
import sys
import tempfile

from playtest_board import Failures, PlaytestError, wait_for_loading_screen
from playtest_level_flow import Run as LaunchRun

# The fixture level: the first shipped level with three seconds on its clock.
SECONDS = 3
REVIVE_SECONDS = 20
START_COINS = 400
FULL_LIVES = 5


class Run(LaunchRun):
    """One launch of the whole game on a data folder, talking to playtest one command at a time."""

    def __init__(self, playtest, data, assets):
        super().__init__(playtest, data, "--assets", assets)

    def tail(self):
        return self.log_tail(12)

    def text(self, name):
        for text in self.command("ui")["texts"]:
            if text["name"] == name:
                return text["text"]
        return None

    def close(self):
        self.quit()


class Scenario:
    """A data folder of its own and the fixture level under --assets."""

    def __init__(self, playtest, repository):
        self.playtest = playtest
        self.folder = tempfile.mkdtemp(prefix="tintgate-loss-")
        self.data = os.path.join(self.folder, "data")
        self.assets = os.path.join(self.folder, "assets")
        os.makedirs(self.data)
        os.makedirs(os.path.join(self.assets, "Levels"))
        with open(os.path.join(repository, "assets", "Levels", "001.json")) as file:
            level = json.load(file)
        level["seconds"] = SECONDS
        with open(os.path.join(self.assets, "Levels", "001.json"), "w") as file:
            json.dump(level, file)
        with open(os.path.join(self.data, "Game Local Data.json"), "w") as file:
            json.dump({"Current Level": "1"}, file)

    def launch(self, first=False):
        run = Run(self.playtest, self.data, self.assets)
        if first:
            run.command("until PrivacyConsent/btnContinue")
            run.command("tap PrivacyConsent/btnContinue")
        wait_for_loading_screen(run.command)
        self.wait_for_level(run)
        return run

    @staticmethod
    def wait_for_level(run):
        for _ in range(100):
            board = run.command("board")
            if board["level"] is not None and board["state"] == "Playing" and board["blocks"]:
                run.command("wait 0.6")
                return board
            run.command("wait 0.1")
        raise PlaytestError(f"no level came up:\n{run.tail()}")

    def saved_coins(self):
        with open(os.path.join(self.data, "Game Local Data.json")) as file:
            saved = json.load(file).get("User Resources")
        # A player who never spent has no record yet: the game starts them on 400 coins.
        return json.loads(saved)["CoinQuantity"] if saved else START_COINS

    def done(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def lose(run):
    """Touches the block (the level's time counts only once it is touched) and lets the time run out."""
    pixels = run.command("board")["pixels"]
    x, y = pixels[3 * 4 + 1]
    run.command(f"down {x} {y}")
    run.command("up")
    run.command(f"until Revive {SECONDS + 5}")
    run.command("wait 0.5")


def revived(run, failures, name):
    board = run.command("board")
    failures.check(board["state"] == "Playing", f"{name}: the level is not back in play: {board['state']}")
    failures.check(board["seconds"] in (REVIVE_SECONDS, REVIVE_SECONDS - 1),
                   f"{name}: the timer shows {board['seconds']} s, not the revive time")
    failures.check("Revive" not in run.views(), f"{name}: the revive view is still open")


def relaunch(scenario, failures, name, coins, lives):
    run = scenario.launch()
    board = run.command("board")
    # The level hides the currency bar; a view that shows it over the level reads both counters.
    run.command("show Revive")
    run.command("wait 0.5")
    failures.check(board["level"] == 1, f"{name}: relaunched on level {board['level']}")
    found_coins = run.text("CurrencyBar/txtCoins")
    found_lives = run.text("CurrencyBar/txtLives")
    failures.check(found_coins == str(coins), f"{name}: {found_coins} coins after the relaunch, not {coins}")
    failures.check(found_lives == str(lives), f"{name}: {found_lives} lives after the relaunch, not {lives}")
    run.close()


def coins_revive(scenario, failures, shots):
    run = scenario.launch(first=True)
    lose(run)
    if shots:
        run.command(f"shot {shots}/revive.png")
    failures.check(run.text("Revive/title") == "Out of Time!", "coins: the revive view names another cause")
    run.command("tap Revive/reviveByDiamondButton")
    run.command("wait 0.2")
    revived(run, failures, "coins")
    failures.check(scenario.saved_coins() == START_COINS, "coins: the price left before the counter showed it")
    run.command("wait 2")
    failures.check(scenario.saved_coins() == START_COINS - 200, "coins: the price did not leave 2 s after the tap")
    # The second loss of the level costs the next price up.
    run.command(f"wait {REVIVE_SECONDS}")
    run.command("until Revive 5")
    run.command("wait 0.5")
    label = next(t["text"] for t in run.command("ui")["texts"] if t["name"].endswith("Face/Label") and "1200" in
                 t["text"]) if any("1200" in t["text"] for t in run.command("ui")["texts"]) else None
    failures.check(label is not None, "coins: the second revive does not cost 1200")
    run.command("tap Revive/reviveByDiamondButton")
    run.command("wait 0.5")
    failures.check("Revive" in run.views(), "coins: a revive that cannot be paid closed the view")
    run.close()
    relaunch(scenario, failures, "coins", START_COINS - 200, FULL_LIVES)


def advert_revive(scenario, failures, shots):
    run = scenario.launch(first=True)
    lose(run)
    run.command("tap Revive/reviveByAdsButton")
    run.command("wait 3.2")
    if shots:
        run.command(f"shot {shots}/advert.png")
    run.command("tap TestAdvert/close")
    run.command("wait 0.2")
    revived(run, failures, "advert")
    run.close()
    relaunch(scenario, failures, "advert", START_COINS, FULL_LIVES)


def give_up(scenario, failures, shots):
    run = scenario.launch(first=True)
    lose(run)
    run.command("tap Revive/closeButton")
    run.command("wait 0.5")
    if shots:
        run.command(f"shot {shots}/fail.png")
    run.command("tap Revive/btnCloseLiveInfo")
    Scenario.wait_for_level(run)
    failures.check("Revive" not in run.views(), "give up: the revive view stayed over the replayed level")
    failures.check(run.command("board")["seconds"] == SECONDS, "give up: the level did not start again")
    run.close()
    relaunch(scenario, failures, "give up", START_COINS, FULL_LIVES)


def retry_down_to_none(scenario, failures, shots):
    run = scenario.launch(first=True)
    for lives in range(FULL_LIVES - 1, -1, -1):
        run.command("show Retry")
        run.command("wait 0.6")
        if shots and lives == FULL_LIVES - 1:
            run.command(f"shot {shots}/retry.png")
        run.command("tap Retry/replayLevelButton")
        Scenario.wait_for_level(run)
        failures.check("Retry" not in run.views(), f"retry: the view stayed open with {lives} lives")
    # With no life left the retry leaves the level standing and asks for lives.
    run.command("show Retry")
    run.command("wait 0.6")
    failures.check(run.text("CurrencyBar/txtLives") == "0", "retry: the lives did not run down to 0")
    run.command("tap Retry/replayLevelButton")
    run.command("wait 0.6")
    failures.check("Retry" not in run.views(), "retry: without lives the view stayed open")
    failures.check(run.command("board")["state"] == "Playing", "retry: without lives the level was left")
    if shots:
        run.command("show Pause")
        run.command("wait 0.6")
        run.command(f"shot {shots}/pause.png")
    run.close()
    relaunch(scenario, failures, "retry", START_COINS, 0)


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    failures = Failures()
    for play in (coins_revive, advert_revive, give_up, retry_down_to_none):
        scenario = Scenario(playtest, repository)
        try:
            play(scenario, failures, shots)
        except PlaytestError as error:
            failures.check(False, f"{play.__name__}: {error}")
        finally:
            scenario.done()
    failures.finish("the loss road and the retry hold through a relaunch")


if __name__ == "__main__":
    main()
