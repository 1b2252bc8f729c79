"""The win streak through touches, with the game relaunched on the same data folder: a player on level 15 (where the
streak opens) wins it, and the loadout then fills the bar from 0/5 to 1/5; relaunched, the bar stands at 1/5 at once.
The next level starts with the streak's extra time and the rocket the player switched on, which knocks a piece off a
block; the rocket is taken from the player's stock once. Given up and left for home, the streak is gone, and the bar
empties to 0/5, again only once.

Usage: playtest_loadout.py PLAYTEST REPOSITORY
"""

import json
import os
import shutil
import sys
import tempfile

from playtest_board import Failures, PlaytestError
from playtest_level_flow import SAVE_FILE, start, wait_for_level, win

FIRST_LEVEL = 15
STREAK_BOOSTER_SECONDS = 5
ROCKET = 5  # the loadout rocket's place among the booster counts


def texts(run):
    return {t["name"]: t["text"] for t in run.command("ui")["texts"]}


def preference(data, key):
    with open(os.path.join(data, "preferences.json")) as file:
        return json.load(file).get(key, 0)


def rockets(data):
    with open(os.path.join(data, SAVE_FILE)) as file:
        return json.loads(json.load(file)["User Resources"])["BoosterQuantities"][ROCKET]


def open_loadout(run):
    run.command("until GameMenu")
    run.command("wait 2.5")
    # The day's first visit to the home screen opens the daily rewards; a player closes them first.
    if run.tappable("DailyReward/btnClose"):
        run.command("tap DailyReward/btnClose")
        run.command("wait 1")
    run.command("until MainMenu/StartButton")
    run.command("tap MainMenu/StartButton")
    run.command("until Loadout/PlayButton")
    return texts(run)


def level_seconds(repository, number):
    with open(os.path.join(repository, "assets", "Levels", f"{number:03}.json")) as file:
        return json.load(file)["seconds"]


def cells(board):
    return sum(len(block["cells"]) for block in board["blocks"])


def give_up(run):
    """The HUD's retry: with the loadout running, a retry goes through the replay-with-loadout view."""
    # The level's first play opens on the tutorial of its new element.
    for button in run.command("ui")["buttons"]:
        if button["tappable"] and button["name"].endswith("/continueButton"):
            run.command(f"tap {button['name']}")
            run.command("wait 2")
    # The retry is offered once the level is under way.
    column, row = run.command("board")["blocks"][0]["cells"][0]
    run.command(f"drag {column},{row} {column + 0.3},{row}")
    run.command("until GameplayHud/replayButton 5")
    run.command("tap GameplayHud/replayButton")
    run.command("until Retry/replayLevelButton 3")
    run.command("tap Retry/replayLevelButton")


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    failures = Failures()
    folder = tempfile.mkdtemp(prefix="loadout-")
    data = os.path.join(folder, "data")
    os.makedirs(data)
    with open(os.path.join(data, SAVE_FILE), "w") as file:
        json.dump({"Current Level": str(FIRST_LEVEL)}, file)
    try:
        # A win builds the streak; the loadout shows it when next opened, filling the bar.
        run = start(playtest, data, True)
        shown = open_loadout(run)
        failures.check(shown.get("Loadout/title") == f"LEVEL {FIRST_LEVEL}", f"the title: {shown.get('Loadout/title')}")
        failures.check(shown.get("Loadout/streakText") == "0/5", f"no streak yet: {shown.get('Loadout/streakText')}")
        run.command("tap Loadout/PlayButton")
        wait_for_level(run, FIRST_LEVEL)
        win(run, repository, FIRST_LEVEL)
        run.command("until LevelComplete/continueButton")
        run.command("tap LevelComplete/continueButton")
        before = open_loadout(run).get("Loadout/streakText")
        run.command("wait 1.5")
        after = texts(run).get("Loadout/streakText")
        failures.check((before, after) == ("0/5", "1/5"), f"the bar fills from 0/5 to 1/5: {before} -> {after}")
        run.quit()
        failures.check(preference(data, "Streak") == 1, "the shown streak is stored")

        # Relaunched: the bar stands at 1/5 at once. The rocket switched on and the streak's time come into the level.
        run = start(playtest, data, False)
        before = open_loadout(run).get("Loadout/streakText")
        run.command("wait 1.5")
        after = texts(run).get("Loadout/streakText")
        failures.check((before, after) == ("1/5", "1/5"), f"the bar does not move again: {before} -> {after}")
        stock = rockets(data)
        run.command("tap LoadoutBooster[1]/useBoosterButton")
        run.command("tap Loadout/PlayButton")
        level = FIRST_LEVEL + 1
        first = None
        for _ in range(100):
            board = run.command("board")
            if board["level"] == level and board["blocks"]:
                first = board
                break
            run.command("wait 0.1")
        if first is None:
            raise PlaytestError(f"level {level} did not come up")
        run.command("wait 6")
        board = run.command("board")
        expected = level_seconds(repository, level) + STREAK_BOOSTER_SECONDS
        failures.check(board["seconds"] == expected, f"the timer shows {board['seconds']} s, not {expected}")
        failures.check(cells(board) == cells(first) - 1,
                       f"the rocket knocked one piece off: {cells(first)} -> {cells(board)} cells")
        failures.check(rockets(data) == stock - 1, f"one rocket was taken: {stock} -> {rockets(data)}")

        # Given up: the replay with the loadout comes up; going home from it ends the streak.
        give_up(run)
        run.command("until LoadoutGameplay/CloseButton")
        run.command("wait 0.5")
        run.command("tap LoadoutGameplay/CloseButton")
        before = open_loadout(run).get("Loadout/streakText")
        run.command("wait 1.5")
        after = texts(run).get("Loadout/streakText")
        failures.check((before, after) == ("1/5", "0/5"), f"the bar empties: {before} -> {after}")
        run.command("shot " + os.path.join(folder, "loadout.png"))
        run.quit()
        failures.check(preference(data, "Streak") == 0 and preference(data, "NewStreak") == 0, "the streak is lost")
        failures.check(rockets(data) == stock - 1, "the lost level took no second rocket")
    except PlaytestError as error:
        failures.check(False, str(error))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    failures.finish("1 passed, 0 failed")


if __name__ == "__main__":
    main()
