"""Plays the home screen through touches: a player saved on level 6, past the level at which the game starts on the
menu, finds the path climbing from 6, the currency bar filled in, and Play putting level 6 on the board."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from playtest_board import Failures

SAVED_LEVEL = 6


def run(playtest, source, commands):
    data = tempfile.mkdtemp(prefix="home-data-")
    assets = tempfile.mkdtemp(prefix="home-assets-")
    try:
        with open(os.path.join(data, "Game Local Data.json"), "w") as file:
            json.dump({"Current Level": str(SAVED_LEVEL)}, file)
        # The shipped levels may end before the saved one: any level file will do as the sixth.
        os.makedirs(os.path.join(assets, "Levels"))
        shipped = os.path.join(source, "assets", "Levels", f"{SAVED_LEVEL:03}.json")
        if not os.path.exists(shipped):
            shutil.copy(os.path.join(source, "assets", "Levels", "003.json"),
                        os.path.join(assets, "Levels", f"{SAVED_LEVEL:03}.json"))
        done = subprocess.run([playtest, "--data", data, "--assets", assets], input="\n".join(commands) + "\n",
                              capture_output=True, text=True, timeout=240)
        return done.returncode, [json.loads(line) for line in done.stdout.splitlines() if line.strip()], done.stderr
    finally:
        shutil.rmtree(data, ignore_errors=True)
        shutil.rmtree(assets, ignore_errors=True)


def texts(answer):
    return {t["name"]: t for t in answer.get("texts", [])}


def main():
    playtest, source = sys.argv[1], sys.argv[2]
    failures = Failures()
    code, answers, log = run(playtest, source, [
        "until PrivacyConsent/btnContinue",
        "tap PrivacyConsent/btnContinue",
        "until MainMenu/StartButton",
        "wait 2.5",
        "ui",
        "tap MainMenu/StartButton",
        "wait 3",
        "board",
        "ui",
    ])
    failures.check(code == 0, f"playtest exited with {code}:\n{log[-2000:]}")
    if len(answers) < 9:
        failures.finish("")
    home, board, level = answers[4], answers[7], answers[8]

    failures.check(home.get("views") == ["GameMenu"], f"the menu alone is open: {home.get('views')}")
    shown = texts(home)
    steps = sorted((t for name, t in shown.items() if "/LevelPath/" in name), key=lambda t: -t["rect"][1])
    numbers = [t["text"] for t in steps]
    failures.check(numbers == ["6", "7", "8", "9"], f"the path climbs from the saved level: {numbers}")
    failures.check("Level Item 0/" in next((n for n, t in shown.items() if t["text"] == "6"), ""),
                   "the saved level is the path's first step")
    failures.check(shown.get("MainMenu/menuTypes[0].txtObj", {}).get("text") == "PLAY", "Play reads PLAY")
    failures.check(shown.get("CurrencyBar/txtCoins", {}).get("text") == "400", "a new player's 400 coins show")
    failures.check(shown.get("CurrencyBar/txtLives", {}).get("text") == "5", "and five lives")
    failures.check(shown.get("MainMenu/txtSpinLevels", {}).get("text") == "Lv 7", "the spin wheel waits for level 7")

    failures.check(board.get("level") == SAVED_LEVEL, f"Play puts level {SAVED_LEVEL} on the board: {board}")
    failures.check(len(board.get("blocks", [])) > 0, "with its blocks")
    failures.check(not any(t["name"].startswith("CurrencyBar/") for t in level.get("texts", [])),
                   "the currency bar goes with the menu")
    failures.check("GameMenu" not in level.get("views", []), "and so does the menu")
    failures.finish("1 passed, 0 failed")


if __name__ == "__main__":
    main()
