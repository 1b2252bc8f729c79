#!/usr/bin/env python3
"""Buying a booster that has run out, through touches: the "+" of an empty booster opens the buy view filled with
that booster, buying with coins adds it and uses it at once, and the coins leave the save file two seconds later, or
at once when the player quits within those two seconds.

Usage: playtest_booster_purchase.py PLAYTEST REPOSITORY
"""

import json
import os
import sys

from playtest_board import Failures, Level, PlaytestError, run_all
from playtest_boosters import BoosterGame

LEVEL = 19  # past every booster's unlock level
COINS = 400
# The bar's boosters by index, with the title the view gives each.
BOOSTERS = [(0, "Freeze"), (1, "Hammer"), (2, "Magnet"), (3, "Rocket")]
# The price leaves the coins this long after the purchase.
DEBIT = 2.0


class PurchaseGame(BoosterGame):
    def record(self):
        with open(os.path.join(self.folder, "data", "Game Local Data.json")) as file:
            return json.loads(json.load(file)["User Resources"])

    def ui(self):
        return self.command("ui")


def run(args):
    playtest, level, price, (index, title), quit_early = args
    name = f"{title}{' with a quit right after' if quit_early else ''}"
    faults = []

    def check(condition, message):
        if not condition:
            faults.append(f"{name}: {message}")

    counts = [2] * 6
    counts[index] = 0
    game = PurchaseGame(playtest, level, LEVEL, counts=counts)
    try:
        # The level starts on a tap on a block; the bar wakes with it.
        game.touch((3, 2))
        game.wait(0.3)
        game.command(f"tap BoosterItemUI[{index}]/addButton")
        game.wait(0.6)
        ui = game.ui()
        texts = {t["name"]: t["text"] for t in ui["texts"]}
        check(ui["views"][-1] == "Booster", f"the plus opened {ui['views']}")
        check(texts.get("Booster/title") == title, f"the view's title is {texts.get('Booster/title')}")
        check(any(t == f"Buy\n<size=77>{price}<size=77><sprite=0>" for t in texts.values()),
              f"no price of {price} on the view: {sorted(texts.values())}")
        seconds = game.board()["seconds"]
        game.command("tap Booster/buyWithDiamondButton")
        game.wait(0.8)
        ui = game.ui()
        check("Booster" not in ui["views"], f"the view stayed open: {ui['views']}")
        record = game.record()
        # Used at once: the freeze takes its booster and holds the timer, the others open their aim.
        bought = record["BoosterQuantities"][index]
        check(bought == (0 if index == 0 else 1), f"the save file holds {bought} after the purchase")
        elapsed = 0.8
        if index == 0:
            game.wait(0.9)
            elapsed += 0.9
            check(game.board()["seconds"] == seconds, "the bought freeze did not hold the timer")
        else:
            aim = any(b["name"] == "BoosterUI/disableBreakObjectModeEarlyButton" and b["tappable"] for b in ui["buttons"])
            check(aim, "the bought booster did not open its aim")
        if quit_early:
            check(record["CoinQuantity"] == COINS, f"the coins left at once: {record['CoinQuantity']}")
            game.quit()
        else:
            game.wait(DEBIT - elapsed - 0.2)
            check(game.record()["CoinQuantity"] == COINS, "the coins left before their two seconds")
            game.wait(0.4)
        coins = game.record()["CoinQuantity"]
        check(coins == COINS - price, f"the save file holds {coins} coins, not {COINS - price}")
    except PlaytestError as error:
        faults.append(f"{name}: {error}")
        game.close(check=False)
        return faults
    try:
        game.close()
    except PlaytestError as error:
        faults.append(f"{name}: {error}")
    return faults


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    level = Level.load(os.path.join(repository, "tests", "levels", "booster-targets.json"))
    with open(os.path.join(repository, "assets", "Data", "BoosterDataObserver.json")) as file:
        prices = json.load(file)["boosterCosts"]
    cases = [(playtest, level, prices[b[0]], b, quit_early) for b in BOOSTERS for quit_early in (False, True)]
    failures = Failures()
    for faults in run_all(cases, run):
        for fault in faults:
            failures.check(False, fault)
    failures.finish("an empty booster's plus sells it for coins, uses it at once and takes the coins after")


if __name__ == "__main__":
    main()
