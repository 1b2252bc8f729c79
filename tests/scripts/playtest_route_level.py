#!/usr/bin/env python3
"""The older level screens on RouteLevel, through touches alone, from a fresh data folder: the pause popup and its
switches, the replay popup, the way home from the pause, the debug button only with the debug setting, a level whose
time runs out (the revive popup, refused into the lose popup, whose replay plays the level again; then a revive for
coins), the level won through its solution (the win popup counts its coins, the level moves on once, home leads to
the older menu), and the booster bar's "+" that opens the booster offer and buys a hammer, paid when it strikes.

Usage: playtest_route_level.py PLAYTEST REPOSITORY [SHOTS]
"""

import json
import os
import shutil
import sys
import tempfile

from playtest_board import Failures, PlaytestError
from playtest_level_flow import Run, saved, saved_coins, saved_level

START_COINS = 400
# The level's time, cut short so that it runs out soon; its solution still wins it.
SHORT_SECONDS = 12
# The revive's price is the last booster price; the hammer's is the second.
REVIVE_PRICE = 150
HAMMER_PRICE = 120
WIN_COINS = 10
# A level past the hammer's unlock level, so that its "+" shows when none is left.
HAMMER_LEVEL = 9


class Game:
    """RouteLevel launched on a data folder, with the level's time cut short."""

    def __init__(self, playtest, data, assets, shots, rows):
        self.run = Run(playtest, data, "--scene", "RouteLevel", "--assets", assets, "--size", "540x960")
        self.data = data
        self.shots = shots
        self.rows = rows

    def command(self, line):
        return self.run.command(line)

    def buttons(self):
        return {b["name"]: b["tappable"] for b in self.command("ui")["buttons"]}

    def texts(self):
        return self.run.texts()

    def shown(self, name):
        return name in self.buttons()

    def tap(self, name):
        """Waits until the button takes taps (a popup takes none while it grows in), then taps it."""
        self.command(f"until {name} 5")
        self.command(f"tap {name}")

    def settle(self):
        self.command("wait 0.6")

    def board(self):
        return self.command("board")

    def shot(self, name):
        if self.shots:
            self.command(f"shot {os.path.join(self.shots, name)}")

    def wait_for_level(self):
        for _ in range(100):
            board = self.board()
            if board["state"] == "Playing" and board["blocks"]:
                self.command("wait 1")
                return board
            self.command("wait 0.1")
        raise PlaytestError(f"no level came up: {self.board()}")

    def block_ids(self):
        return sorted(block["id"] for block in self.board()["blocks"])

    def until_popup(self, name, seconds):
        """Steps until the popup's button stands; whether it came within `seconds`."""
        for _ in range(round(seconds / 0.25)):
            if self.shown(name):
                return True
            self.command("wait 0.25")
        return False

    def quit(self):
        self.run.quit()


def rows(repository, number):
    with open(os.path.join(repository, f"assets/Levels/{number:03}.json")) as file:
        return len(json.load(file)["floor"])


def settings(data):
    return json.loads(saved(data).get("GAME_SETTING", "{}"))


def override_asset(repository, assets, path, key, value):
    """The shipped JSON asset at `path`, with one member changed, under `assets`."""
    with open(os.path.join(repository, "assets", path)) as file:
        content = json.load(file)
    content[key] = value
    os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
    with open(os.path.join(assets, path), "w") as file:
        json.dump(content, file)


def prepare_assets(repository, folder, debug=False):
    """Level 1 with a short time, and the settings asset (its debug switch) as given."""
    assets = os.path.join(folder, "assets-debug" if debug else "assets")
    if os.path.exists(assets):
        return assets
    override_asset(repository, assets, "Levels/001.json", "seconds", SHORT_SECONDS)
    override_asset(repository, assets, "Data/GameSetting.json", "isDebug", debug)
    return assets


def in_route_menu(game):
    """The level is gone and the older menu stands."""
    game.command("wait 1")
    return game.board()["level"] is None and game.shown("MenuScreen/startGameButton")


def pause_and_replay(game, failures):
    game.tap("GameplayScreen/pauseButton")
    game.settle()
    game.shot("route-pause.png")
    buttons = game.buttons()
    failures.check(all(name in buttons for name in ("PausePopup/turnMusicToggle", "PausePopup/turnSoundToggle",
                                                    "PausePopup/vibrationToggle", "PausePopup/returnHomeButton")),
                   f"pause: the popup's switches and home are missing: {sorted(buttons)}")
    game.tap("PausePopup/turnMusicToggle")
    game.tap("PausePopup/vibrationToggle")
    game.settle()
    saved_settings = settings(game.data)
    failures.check(saved_settings.get("IsTurnOnBackgroundMusic") is False and saved_settings.get("IsVibrate") is False,
                   f"pause: the switches were not saved: {saved_settings}")
    failures.check(game.shown("PausePopup/closeButton"), "pause: a press on its switches closed the popup")
    game.tap("PausePopup/turnMusicToggle")
    game.tap("PausePopup/closeButton")
    game.settle()
    failures.check(not game.shown("PausePopup/returnHomeButton"), "pause: the close button left it open")
    failures.check(settings(game.data).get("IsTurnOnBackgroundMusic") is True, "pause: music did not come back on")

    before = game.block_ids()
    game.tap("GameplayScreen/replayButton")
    game.settle()
    game.shot("route-replay.png")
    game.tap("ReplayPopup/replayLevelButton")
    game.settle()
    failures.check(not game.shown("ReplayPopup/replayLevelButton"), "replay: the popup stayed open")
    game.wait_for_level()
    failures.check(game.block_ids() != before, "replay: the level was not played again")


def lose_and_revive(game, failures):
    """The time runs out twice: the first revive is turned down, the second is paid for."""
    game.command("drag 1,3 1,4")
    failures.check(game.until_popup("RevivePopup/closeButton", SHORT_SECONDS + 3),
                   "lose: the revive popup did not open when the time ran out")
    game.settle()
    game.shot("route-revive.png")
    failures.check(game.texts().get("RevivePopup/costText") == str(REVIVE_PRICE), "revive: the price is not shown")
    game.tap("RevivePopup/closeButton")
    failures.check(game.until_popup("LosePopup/replayButton", 2), "lose: closing the revive did not open the lose popup")
    game.settle()
    game.shot("route-lose.png")
    before = game.block_ids()
    game.tap("LosePopup/replayButton")
    game.settle()
    game.wait_for_level()
    failures.check(game.board()["state"] == "Playing" and game.block_ids() != before,
                   "lose: its replay did not play the level again")

    game.command("drag 1,3 1,4")
    failures.check(game.until_popup("RevivePopup/reviveByDiamondButton", SHORT_SECONDS + 3),
                   "revive: the second loss did not open the revive popup")
    game.settle()
    game.tap("RevivePopup/reviveByDiamondButton")
    game.settle()
    failures.check(game.board()["state"] == "Playing", "revive: the level is not back in play")
    failures.check(saved_coins(game.data) == START_COINS - REVIVE_PRICE,
                   f"revive: {saved_coins(game.data)} coins, not {START_COINS - REVIVE_PRICE}")
    failures.check(not game.shown("LosePopup/replayButton"), "revive: the lose popup opened after a revive")


def win(game, repository, failures):
    """From the level's untouched start, which a replay brings back."""
    game.tap("GameplayScreen/replayButton")
    game.tap("ReplayPopup/replayLevelButton")
    game.settle()
    game.wait_for_level()
    coins = saved_coins(game.data)
    with open(os.path.join(repository, "tests/solutions/001.txt")) as file:
        for line in file:
            if line.strip() and not line.lstrip().startswith("#"):
                game.command(line.strip())
    failures.check(game.board()["state"] == "Win", "win: the solution did not win the level")
    game.tap("WinPopup/continueButton")
    failures.check(game.texts().get("WinPopup/coinText") == str(WIN_COINS), "win: the coins did not count up")
    failures.check(game.shown("WinPopup/continueButton"), "win: its continue does something")
    game.command("wait 2")
    game.shot("route-win.png")
    failures.check(saved_level(game.data) == 2, f"win: the level is {saved_level(game.data)}, not 2")
    failures.check(saved_coins(game.data) == coins + WIN_COINS, "win: the coins were not paid once")
    game.tap("WinPopup/returnHomeButton")
    failures.check(in_route_menu(game), "win: home did not lead to the older menu")
    failures.check(saved_level(game.data) == 2, "win: the level moved on more than once")


def buy_hammer_and_leave(game, failures):
    game.wait_for_level()
    game.tap("BoosterItemUI[1]/addButton")
    game.settle()
    game.shot("route-booster.png")
    failures.check(game.texts().get("BuyBoosterPopup/costText") == str(HAMMER_PRICE), "booster: the price is not shown")
    game.tap("BuyBoosterPopup/buyWithDiamondButton")
    game.settle()
    failures.check(game.shown("BoosterUI/disableBreakObjectModeEarlyButton"),
                   "booster: the bought hammer was not taken up at once")
    failures.check(saved_coins(game.data) == START_COINS, "booster: the hammer was paid before it struck")
    board = game.board()
    blocks = len(board["blocks"])
    columns = len(board["pixels"]) // game.rows
    column, row = board["blocks"][0]["cells"][0]
    x, y = board["pixels"][row * columns + column]
    game.command(f"down {x} {y}")
    game.command("up")
    game.command("wait 2")
    failures.check(len(game.board()["blocks"]) == blocks - 1, "booster: the hammer broke nothing")
    failures.check(saved_coins(game.data) == START_COINS - HAMMER_PRICE,
                   f"booster: {saved_coins(game.data)} coins after the strike, not {START_COINS - HAMMER_PRICE}")

    game.tap("GameplayScreen/pauseButton")
    game.settle()
    game.tap("PausePopup/returnHomeButton")
    game.settle()
    game.shot("route-return-home.png")
    failures.check(not game.shown("PausePopup/returnHomeButton"), "home: the pause popup stayed under it")
    game.tap("ReturnHomePopup/homeButton")
    failures.check(in_route_menu(game), "home: the return-home popup did not lead to the older menu")


def debug_button(playtest, repository, folder, failures):
    for debug in (False, True):
        data = os.path.join(folder, f"debug-{debug}")
        game = Game(playtest, data, prepare_assets(repository, folder, debug), None, rows(repository, 1))
        game.wait_for_level()
        shown = game.shown("GameplayScreen/openDebugPopupButton")
        failures.check(shown == debug, f"debug: the debug button {'is missing' if debug else 'shows'}")
        if debug and shown:
            game.tap("GameplayScreen/openDebugPopupButton")
            game.settle()
            failures.check(any(name.startswith("DebugPopup/") for name in game.buttons()),
                           "debug: its button did not open the debug popup")
            game.tap("DebugPopup/closeButton")
            game.settle()
            failures.check(not any(name.startswith("DebugPopup/") for name in game.buttons()),
                           "debug: its close button left it open")
        game.quit()


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    failures = Failures()
    folder = tempfile.mkdtemp(prefix="route-level-")
    try:
        assets = prepare_assets(repository, folder)
        data = os.path.join(folder, "fresh")
        game = Game(playtest, data, assets, shots, rows(repository, 1))
        game.wait_for_level()
        pause_and_replay(game, failures)
        lose_and_revive(game, failures)
        win(game, repository, failures)
        game.quit()

        data = os.path.join(folder, "hammer")
        os.makedirs(data)
        with open(os.path.join(data, "Game Local Data.json"), "w") as file:
            json.dump({"Current Level": str(HAMMER_LEVEL),
                       "User Resources": json.dumps({"CoinQuantity": START_COINS,
                                                     "BoosterQuantities": [2, 0, 2, 2, 2, 2], "Lives": 5})}, file)
        game = Game(playtest, data, assets, shots, rows(repository, HAMMER_LEVEL))
        buy_hammer_and_leave(game, failures)
        game.quit()

        debug_button(playtest, repository, folder, failures)
    except PlaytestError as error:
        failures.check(False, str(error))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    failures.finish("the older level screens open, close and play on through touches")


if __name__ == "__main__":
    main()
