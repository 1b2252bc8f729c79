#!/usr/bin/env python3
"""The play loop from a fresh player on level 1, through touches alone: each level is won with its solution, Continue
loads the next level in place, and winning level 5 (the shipped menu start level) returns to the game menu. The level's
coins are paid once per Continue, two seconds after the tap; a player who quits within those two seconds finds them
paid on the next launch, and only once.

Usage: playtest_level_flow.py PLAYTEST REPOSITORY
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from playtest_board import Failures, PlaytestError, send, wait_for_loading_screen

START_COINS = 400
LEVEL_COINS = 40
LAST_LEVEL = 5
SAVE_FILE = "Game Local Data.json"


class Run:
    """One launch of playtest on a data folder, from the loading scene on; `options` are further command-line
    arguments, as "--assets", DIR or "--now", DATE."""

    def __init__(self, playtest, data, *options):
        self.log_path = os.path.join(os.path.dirname(data), f"log-{len(os.listdir(os.path.dirname(data)))}")
        self._log = open(self.log_path, "w")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        self._process = subprocess.Popen([playtest, "--data", data, *options], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=self._log, text=True, env=env)

    def command(self, line):
        return send(self._process, line, self.log_tail)

    def texts(self):
        return {t["name"]: t["text"] for t in self.command("ui")["texts"]}

    def views(self):
        return self.command("ui")["views"]

    def tappable(self, name):
        return any(b["name"] == name and b["tappable"] for b in self.command("ui")["buttons"])

    def log_tail(self, lines=20):
        if not self._log.closed:
            self._log.flush()
        with open(self.log_path) as file:
            return "".join(file.readlines()[-lines:])

    def quit(self):
        """Ends the input, as a player closing the app; the game quits normally."""
        self._process.stdin.close()
        self._process.wait(timeout=60)
        self._log.close()
        if self._process.returncode != 0:
            raise PlaytestError(f"playtest exited with {self._process.returncode}:\n{self.log_tail()}")


def saved(data):
    with open(os.path.join(data, SAVE_FILE)) as file:
        return json.load(file)


def saved_coins(data):
    return json.loads(saved(data)["User Resources"])["CoinQuantity"]


def saved_level(data):
    return int(json.loads(saved(data)["Current Level"]))


def start(playtest, data, first_launch):
    run = Run(playtest, data)
    if first_launch:
        run.command("until PrivacyConsent/btnContinue")
        run.command("tap PrivacyConsent/btnContinue")
    wait_for_loading_screen(run.command)
    return run


def wait_for_level(run, number):
    """Until level `number` stands untouched and takes touches."""
    for _ in range(100):
        board = run.command("board")
        if board["level"] == number and board["state"] == "Playing" and len(board["blocks"]) > 0:
            run.command("wait 1")
            return board
        run.command("wait 0.1")
    raise PlaytestError(f"level {number} did not come up: {run.command('board')}")


def claim_booster_tutorials(run):
    """A booster's unlock level opens on its tutorial, which holds the board until the booster is claimed and used."""
    for index in range(4):
        if run.tappable(f"BoosterTutorial[{index}]/claimButton"):
            run.command(f"tap BoosterTutorial[{index}]/claimButton")
            run.command(f"until BoosterTutorial[{index}]/boosterButton 3")
            run.command(f"tap BoosterTutorial[{index}]/boosterButton")
            run.command("wait 1")


def win(run, repository, number):
    claim_booster_tutorials(run)
    with open(os.path.join(repository, "tests", "solutions", f"{number:03}.txt")) as file:
        for line in file:
            if line.strip() and not line.lstrip().startswith("#"):
                run.command(line.strip())
    board = run.command("board")
    if board["state"] != "Win":
        raise PlaytestError(f"level {number} was not won: {board}")
    run.command("until LevelComplete/continueButton")


def close_adverts(run):
    """A test interstitial that covers the way on is closed as a player would."""
    if run.tappable("TestAdvert/close"):
        run.command("tap TestAdvert/close")


def play_through(playtest, repository, folder, failures):
    data = os.path.join(folder, "through")
    os.makedirs(data)
    with open(os.path.join(data, SAVE_FILE), "w") as file:
        json.dump({"Current Level": "1"}, file)
    run = start(playtest, data, True)
    run.command("until GameplayHud")
    coins = START_COINS
    for number in range(1, LAST_LEVEL + 1):
        wait_for_level(run, number)
        texts = run.texts()
        failures.check(texts.get("GameplayHud/localizedLevelText") == f"Level {number}",
                       f"level {number}: the HUD reads {texts.get('GameplayHud/localizedLevelText')}")
        win(run, repository, number)
        texts = run.texts()
        failures.check(texts.get("LevelComplete/coinText") == f"+ {LEVEL_COINS}",
                       f"level {number}: the popup offers {texts.get('LevelComplete/coinText')}")
        failures.check(saved_level(data) == number + 1, f"level {number}: the counter did not advance on the win")
        run.command("tap LevelComplete/continueButton")
        run.command("wait 1.9")
        failures.check(saved_coins(data) == coins, f"level {number}: coins moved before 2 s")
        run.command("wait 0.2")
        coins += LEVEL_COINS
        failures.check(saved_coins(data) == coins, f"level {number}: {saved_coins(data)} coins, expected {coins}")
        # A second tap on the way out pays nothing more.
        if run.tappable("LevelComplete/continueButton"):
            failures.check(False, f"level {number}: Continue could be tapped twice")
        for _ in range(40):
            close_adverts(run)
            views = run.views()
            board = run.command("board")
            if number < LAST_LEVEL and board["level"] == number + 1 and "LevelComplete" not in views:
                failures.check("GameMenu" not in views, f"level {number}: the menu showed between levels")
                failures.check(views == ["GameplayHud"], f"level {number}: {views} over the next level")
                break
            if number == LAST_LEVEL and views == ["GameMenu"]:
                failures.check(board["level"] is None, f"the level stayed loaded under the menu: {board}")
                break
            run.command("wait 0.25")
        else:
            failures.check(False, f"level {number}: neither the next level nor the menu came: {run.views()}")
    run.command("wait 3")
    failures.check(saved_coins(data) == START_COINS + LAST_LEVEL * LEVEL_COINS,
                   f"{saved_coins(data)} coins after {LAST_LEVEL} levels")
    failures.check(saved_level(data) == LAST_LEVEL + 1, f"the counter reads {saved_level(data)} in the menu")
    run.quit()


def quit_during_payout(playtest, repository, folder, failures):
    data = os.path.join(folder, "quit")
    os.makedirs(data)
    with open(os.path.join(data, SAVE_FILE), "w") as file:
        json.dump({"Current Level": "1"}, file)
    run = start(playtest, data, True)
    run.command("until GameplayHud")
    wait_for_level(run, 1)
    win(run, repository, 1)
    run.command("tap LevelComplete/continueButton")
    run.command("wait 0.5")
    failures.check(saved_coins(data) == START_COINS, "the coins moved at the tap")
    run.quit()
    failures.check(saved_coins(data) == START_COINS + LEVEL_COINS,
                   f"quitting during the payout left {saved_coins(data)} coins")
    # The next launch starts on level 2 with the coins paid once, shown on the currency bar over the level complete.
    run = start(playtest, data, False)
    wait_for_level(run, 2)
    win(run, repository, 2)
    texts = run.texts()
    failures.check(texts.get("CurrencyBar/txtCoins") == str(START_COINS + LEVEL_COINS),
                   f"the relaunched bar shows {texts.get('CurrencyBar/txtCoins')} coins")
    run.command("wait 3")
    failures.check(saved_coins(data) == START_COINS + LEVEL_COINS, "the relaunch paid the coins again")
    run.quit()


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="tintgate-flow-")
    failures = Failures()
    try:
        for scenario in (play_through, quit_during_payout):
            try:
                scenario(playtest, repository, folder, failures)
            except PlaytestError as error:
                failures.check(False, f"{scenario.__name__}: {error}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    failures.finish("levels 1 to 5 play through to the menu, paying their coins once")


if __name__ == "__main__":
    main()
