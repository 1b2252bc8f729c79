#!/usr/bin/env python3
"""The older menu through touches: a player who has started the game before lands on its home page, swipes the pager
across its three pages (a short swipe springs back), chooses each tab, asks for the shop from the coin counter,
opens, rolls and closes the lucky wheel, opens the game's settings from the top bar, and presses Play, which puts
the older level scene in the menu's place with its gameplay screen over level 1. Screenshots of every screen go to
the folder named by TINTGATE_SHOWCASE_DIR when it is set.

Usage: playtest_route_menu.py PLAYTEST
"""

import json
import os
import shutil
import sys
import tempfile

from playtest_board import Failures, PlaytestError
from playtest_level_flow import Run as LaunchRun

WIDTH, HEIGHT = 540, 960
SWIPE_Y = 520


class Run(LaunchRun):
    """One launch of playtest on the older menu scene, drawing every frame for its screenshots."""

    def __init__(self, playtest, data):
        super().__init__(playtest, data, "--scene", "RouteMenu", "--size", f"{WIDTH}x{HEIGHT}", "--draw")

    def ui(self):
        return self.command("ui")

    def buttons(self):
        return {b["name"]: b for b in self.ui()["buttons"]}

    def swipe(self, pixels):
        """A finger dragged `pixels` across the screen (negative: to the left), in steps, then lifted."""
        start = WIDTH / 2 - pixels / 2
        self.command(f"down {start} {SWIPE_Y}")
        steps = max(1, abs(pixels) // 20)
        for i in range(1, steps + 1):
            self.command(f"move {start + pixels * i / steps} {SWIPE_Y}")
        self.command("up")
        self.command("wait 0.5")


PAGES = {"shop": "IAPShopScreen/heading", "home": "MenuScreen/startGameButtonText", "road": "RoadScreen/heading"}


def page_in_view(run):
    """The page whose landmark text stands in the middle of the screen."""
    texts = {t["name"]: t for t in run.ui()["texts"]}
    for page, landmark in PAGES.items():
        text = texts.get(landmark)
        if text and 0 <= text["rect"][0] + text["rect"][2] / 2 <= WIDTH:
            return page
    return None


def main():
    playtest = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="route-menu-")
    data = os.path.join(folder, "data")
    os.makedirs(data)
    # Started before: the menu waits for Play instead of going straight into a level.
    with open(os.path.join(data, "Game Local Data.json"), "w") as file:
        json.dump({"IS_FIRST_TIME_OPEN_APP": "false"}, file)
    failures = Failures()
    run = Run(playtest, data)
    shots = os.environ.get("TINTGATE_SHOWCASE_DIR") or folder
    shot = lambda name: run.command("shot " + os.path.join(shots, f"route-menu-{name}"))
    try:
        run.command("wait 0.5")
        home = run.ui()
        texts = {t["name"]: t["text"] for t in home["texts"]}
        failures.check(home["views"] == [], f"no kit view stands over the older menu: {home['views']}")
        failures.check(texts.get("MenuScreen/localizedLevelText") == "Level 1", f"Play's caption: {texts}")
        failures.check(texts.get("CoinContainerUI/coinText") == "400", "a new player's 400 coins show")
        failures.check([texts.get(f"LevelBlockMenuScreenUI[{i}]/levelText") for i in range(4)] == ["1", "2", "3", "4"],
                       "the home page's blocks climb from level 1")
        failures.check(page_in_view(run) == "home", "the menu opens on its home page")
        shot("home.png")

        # Swipes: past half a page the pager turns, short of it it springs back; the strip ends at its last page.
        for pixels, page in [(-300, "road"), (-300, "road"), (120, "road"), (300, "home"), (300, "shop"),
                             (300, "shop"), (-300, "home")]:
            run.swipe(pixels)
            failures.check(page_in_view(run) == page, f"after a swipe of {pixels} px: {page_in_view(run)}, not {page}")
            if pixels == -300 and page == "road":
                shot("road.png")

        # The tabs, and the coin counter's plus, which asks for the shop.
        for index, page in [(0, "shop"), (2, "road"), (1, "home")]:
            run.command(f"tap BottomBarItem[{index}]/selectButton")
            run.command("wait 0.5")
            failures.check(page_in_view(run) == page, f"tab {index} brings the {page} page: {page_in_view(run)}")
            if page == "shop":
                shot("shop.png")
        run.command("tap CoinContainerUI/addButton")
        run.command("wait 0.5")
        failures.check(page_in_view(run) == "shop", "the coin counter's plus brings the shop page")
        # It opens the shop popup over the page too; closed, it leaves the page.
        run.command("until IAPShopPopup/closeButton 3")
        run.command("tap IAPShopPopup/closeButton")
        run.command("wait 0.5")
        run.command("tap BottomBarItem[1]/selectButton")
        run.command("wait 0.5")

        # The lucky wheel: opened from the home page, rolled, and closed.
        run.command("tap MenuScreen/luckyWheelButton")
        run.command("until LuckyWheelScreen/rollButton 3")
        run.command("wait 0.5")
        shot("wheel.png")
        run.command("tap LuckyWheelScreen/rollButton")
        run.command("wait 0.6")
        shot("wheel-rolling.png")
        run.command("wait 3")
        failures.check("LuckyWheelScreen/rollButton" in run.buttons(), "the wheel stays open after its roll")
        shot("wheel-rolled.png")
        run.command("tap LuckyWheelScreen/closeButton")
        run.command("wait 0.5")
        failures.check("LuckyWheelScreen/rollButton" not in run.buttons(), "the close button takes the wheel away")
        failures.check("MenuScreen/startGameButton" in run.buttons(), "and the home page is back")

        # The top bar's settings button opens the game's settings view over the older menu.
        run.command("tap TopBar/openSettingPopupButton")
        run.command("until Settings/closeBtn 3")
        run.command("wait 0.5")
        failures.check(run.ui()["views"] == ["Settings"], "the settings view opens")
        shot("settings.png")
        run.command("tap Settings/closeBtn")
        run.command("wait 0.5")
        failures.check(run.ui()["views"] == [], "and closes")

        # Play: the older level scene takes the menu's place, its gameplay screen over level 1.
        run.command("tap MenuScreen/startGameButton")
        run.command("until GameplayScreen/pauseButton 5")
        run.command("wait 1")
        board = run.command("board")
        texts = run.texts()
        failures.check(board.get("level") == 1 and board.get("state") == "Playing", f"level 1 is on the board: {board}")
        failures.check(texts.get("GameplayScreen/localizedLevelText") == "Level 1",
                       "the gameplay screen's caption reads Level 1")
        failures.check(not any(name.startswith(("MenuScreen/", "BottomBarItem")) for name in texts),
                       "the older menu is gone")
        shot("level.png")
    except PlaytestError as error:
        failures.check(False, str(error))
    try:
        run.quit()
    except PlaytestError as error:
        failures.check(False, str(error))
    if not failures.lines:
        shutil.rmtree(folder, ignore_errors=True)
    else:
        print(f"the log is in {folder}")
    failures.finish("1 passed, 0 failed")


if __name__ == "__main__":
    main()
