"""Out of lives in the menu, the lives view refills through touches: for coins, for a rewarded advert and by the
clock. Each refill is followed by a second launch on the same data folder, which must find the coins and lives that
the first one showed: the coins leave only after the counter has counted, and still leave when the app quits first.

    playtest_lives.py PLAYTEST
"""

import json
import os
import sys
import tempfile

from playtest_board import run_lines

SAVE_FILE = "Game Local Data.json"
# The menu shows from this level on; below it the level starts at once.
MENU_LEVEL = 5
START_COINS = 1000
REFILL_PRICE = 700
REFILL_LIVES = 5
FREE_LIFE_SECONDS = 1800
# The loading screen lifts 2 s after the menu is there; a popup takes touches once it has scaled in.
SETTLE = "wait 1"
OPEN_LIVES = ["until CurrencyBar/btnAddLives", "tap CurrencyBar/btnAddLives", "until Lives", SETTLE]


def write_save(folder, lives, coins):
    lives_record = {"CurrentLives": lives, "LastReplenishTime": "2027-03-10T09:00:00.0000000"}
    resources = {"CoinQuantity": coins, "BoosterQuantities": [2] * 6, "Lives": 5}
    save = {"Current Level": str(MENU_LEVEL), "USER_LIVES_DATA": json.dumps(lives_record),
            "User Resources": json.dumps(resources)}
    with open(os.path.join(folder, SAVE_FILE), "w") as file:
        json.dump(save, file)


def run(playtest, folder, commands, first=False):
    """Runs one launch to its end; answers the last `ui` answer, or {}."""
    start = ["until PrivacyConsent/btnContinue", "tap PrivacyConsent/btnContinue"] if first else []
    start += ["until GameMenu"]
    lines = start + ["wait 3"] + commands
    answers, status, log = run_lines([playtest, "--data", folder], start, lines[len(start):])
    failed = [(command, a) for command, a in zip(lines, answers) if not a.get("ok")]
    if status != 0 or failed or len(answers) != len(lines):
        tail = "\n".join(log.splitlines()[-15:])
        raise AssertionError(f"playtest failed ({status}): {failed[:2]}\n{tail}")
    uis = [a for a in answers if "views" in a]
    return uis[-1] if uis else {}


def texts(ui):
    return {t["name"]: t["text"] for t in ui.get("texts", [])}


def bar(playtest, folder):
    """The coins and lives that a fresh launch shows in the currency bar."""
    shown = texts(run(playtest, folder, ["ui"]))
    return int(shown["CurrencyBar/txtCoins"]), int(shown["CurrencyBar/txtLives"])


def main():
    playtest = sys.argv[1]
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    with tempfile.TemporaryDirectory() as root:
        def fresh(name, lives=0, coins=START_COINS):
            folder = os.path.join(root, name)
            os.makedirs(folder)
            write_save(folder, lives, coins)
            return folder

        # For coins: the lives come at once, the coins only after the counter has counted down to the new balance.
        folder = fresh("coins")
        shown = texts(run(playtest, folder, OPEN_LIVES + ["ui", "tap Lives/refillByCoinButton", "wait 0.2", "ui"],
                          first=True))
        check(shown.get("CurrencyBar/txtLives") == str(REFILL_LIVES), f"coins: lives shown {shown}")
        check(shown.get("CurrencyBar/txtCoins") == str(START_COINS), f"coins: counted at once {shown}")
        check(bar(playtest, folder) == (START_COINS - REFILL_PRICE, REFILL_LIVES), "coins: relaunch")

        # Quitting right after the tap still takes the coins: the pending spend is made as the app closes.
        folder = fresh("coins-quit")
        run(playtest, folder, OPEN_LIVES + ["tap Lives/refillByCoinButton"], first=True)
        check(bar(playtest, folder) == (START_COINS - REFILL_PRICE, REFILL_LIVES), "coins, quit at once: relaunch")

        # Too few coins changes nothing.
        folder = fresh("poor", coins=REFILL_PRICE - 1)
        run(playtest, folder, OPEN_LIVES + ["tap Lives/refillByCoinButton", "wait 3"], first=True)
        check(bar(playtest, folder) == (REFILL_PRICE - 1, 0), "too few coins: relaunch")

        # For an advert watched to its reward: one life, two seconds after it closes.
        folder = fresh("advert")
        ui = run(playtest, folder, OPEN_LIVES + [
            "tap Lives/refillByAdsButton", "until TestAdvert/close", "wait 3.2", "tap TestAdvert/close", "wait 1.5",
            "ui", "wait 0.7", "ui"], first=True)
        check(texts(ui).get("CurrencyBar/txtLives") == "1" and "Lives" not in ui["views"], f"advert: {texts(ui)}")
        check(bar(playtest, folder) == (START_COINS, 1), "advert: relaunch")

        # By the clock, while the view is open: the view shows the new life.
        folder = fresh("clock")
        shown = texts(run(playtest, folder, OPEN_LIVES + [f"clock {FREE_LIFE_SECONDS}", "wait 0.2", "ui"],
                          first=True))
        check(shown.get("Lives/currentLivesText") == "1", f"clock: the view shows {shown}")
        check(bar(playtest, folder) == (START_COINS, 1), "clock: relaunch")

    if failures:
        print("\n".join(failures))
        raise SystemExit(1)
    print("lives refilled for coins, for an advert and by the clock, and kept across launches")


if __name__ == "__main__":
    main()
