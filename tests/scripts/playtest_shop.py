"""The shop's offers bought through touches on the test store's sheet: each offer cancelled and then confirmed,
each followed by a second launch on the same data folder, which must find exactly what the offer showed. A second
tap while the sheet is open buys nothing more, quitting during a grant's animation still pays it once, and the
market's free coins, once claimed, stay claimed when the clock is set back and the game relaunched.

    playtest_shop.py PLAYTEST
"""

import json
import os
import sys
import tempfile

from playtest_board import run_lines

SAVE_FILE = "Game Local Data.json"
# Past the season pass's start, so the gold pass is on sale too.
LEVEL = 30
START_COINS = 1000
START_BOOSTERS = 2
SETTLE = "wait 1"
OPEN_SHOP = ["tap GameMenu/ActionButton[0]", SETTLE]
# Every step of a grant is over by then: the bundles close the shop at 6 s.
GRANT_DONE = "wait 7"
# The shop's offers, by their place in assets/Data/ShopItems.json.
COINS, STARTER, LIVES, REMOVE_ADS, REMOVE_ADS_BUNDLE, GOLD_PASS = range(6)


def write_save(folder):
    resources = {"CoinQuantity": START_COINS, "BoosterQuantities": [START_BOOSTERS] * 6, "Lives": 5}
    save = {"Current Level": str(LEVEL), "User Resources": json.dumps(resources)}
    with open(os.path.join(folder, SAVE_FILE), "w") as file:
        json.dump(save, file)
    # Today's daily rewards were seen already: their popup would stand over the shop's tab.
    with open(os.path.join(folder, "preferences.json"), "w") as file:
        json.dump({"DailyRewardLastLogin": FIRST_LAUNCH}, file)


def saved_boosters(folder):
    with open(os.path.join(folder, SAVE_FILE)) as file:
        return json.loads(json.load(file)["User Resources"])["BoosterQuantities"][:4]


# Each launch starts a little later on the wall clock than the one before, as a player's would.
FIRST_LAUNCH, RELAUNCH = "2027-03-10T09:00:00", "2027-03-10T09:05:00"


def run(playtest, folder, commands, first=False):
    """Runs one launch to its end; answers every answer."""
    start = ["until PrivacyConsent/btnContinue", "tap PrivacyConsent/btnContinue"] if first else []
    start += ["until GameMenu"]
    lines = start + ["wait 3"] + commands
    now = FIRST_LAUNCH if first else RELAUNCH
    answers, status, log = run_lines([playtest, "--data", folder, "--now", now], start, lines[len(start):])
    failed = [(command, a) for command, a in zip(lines, answers) if not a.get("ok")]
    if status != 0 or failed or len(answers) != len(lines):
        tail = "\n".join(log.splitlines()[-15:])
        raise AssertionError(f"playtest failed ({status}): {failed[:2]}\n{tail}")
    return answers


def last_ui(answers):
    uis = [a for a in answers if "views" in a]
    return uis[-1] if uis else {}


def texts(ui):
    return {t["name"]: t["text"] for t in ui.get("texts", [])}


def tappable(ui):
    return {b["name"] for b in ui.get("buttons", []) if b["tappable"]}


def buy(index):
    return f"ShopItem[{index}]/buyButton"


def scroll_to(index):
    """Drags the shop's list up until the offer's button shows: its lower offers start under the bottom bar."""
    drag = ["down 270 640", "move 270 520", "move 270 400", "move 270 300", "up", "wait 0.8"]
    return drag if index in (COINS, STARTER, LIVES) else []


def purchase(index, answer):
    return scroll_to(index) + [f"tap {buy(index)}", "until TestStore/" + answer, f"tap TestStore/{answer}",
                               GRANT_DONE, "ui"]


def relaunched(playtest, folder):
    """What a fresh launch shows: the bar's coins, its lives count (none while lives are infinite), and the shop's
    offers on sale."""
    answers = run(playtest, folder, OPEN_SHOP + ["ui"] + scroll_to(COINS) + ["ui"])
    uis = [a for a in answers if "views" in a]
    shown = texts(uis[-1])
    return int(shown["CurrencyBar/txtCoins"]), shown.get("CurrencyBar/txtLives"), tappable(uis[0]) | tappable(uis[1])


def main():
    playtest = sys.argv[1]
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    with tempfile.TemporaryDirectory() as root:
        def fresh(name):
            folder = os.path.join(root, name)
            os.makedirs(folder)
            write_save(folder)
            return folder

        # Each offer: cancelled, nothing changes; confirmed, it pays what it shows, and a relaunch finds it.
        offers = {
            COINS: (START_COINS + 1000, [2, 2, 2, 2], False),
            STARTER: (START_COINS + 1500, [4, 4, 4, 4], True),
            LIVES: (START_COINS, [2, 2, 2, 2], True),
            REMOVE_ADS: (START_COINS, [2, 2, 2, 2], False),
            REMOVE_ADS_BUNDLE: (START_COINS + 2000, [5, 5, 5, 5], False),
            GOLD_PASS: (START_COINS, [2, 2, 2, 2], False),
        }
        for index, (coins, boosters, infinite) in offers.items():
            folder = fresh(f"offer-{index}")
            answers = run(playtest, folder, OPEN_SHOP + purchase(index, "cancel") + purchase(index, "confirm"),
                          first=True)
            cancelled, confirmed = [a for a in answers if "views" in a]
            check(texts(cancelled).get("CurrencyBar/txtCoins") == str(START_COINS) and buy(index) in
                  tappable(cancelled), f"offer {index}: the cancel changed something: {texts(cancelled)}")
            check(texts(confirmed).get("CurrencyBar/txtCoins") == str(coins),
                  f"offer {index}: shows {texts(confirmed).get('CurrencyBar/txtCoins')} coins, not {coins}")
            bar_coins, lives, on_sale = relaunched(playtest, folder)
            check(bar_coins == coins, f"offer {index}: relaunch finds {bar_coins} coins, not {coins}")
            check(saved_boosters(folder) == boosters, f"offer {index}: boosters {saved_boosters(folder)}")
            check((lives is None) == infinite, f"offer {index}: the lives read {lives}")
            if index in (REMOVE_ADS, REMOVE_ADS_BUNDLE):
                check(not {buy(REMOVE_ADS), buy(REMOVE_ADS_BUNDLE)} & on_sale, f"offer {index}: still on sale")
            if index == GOLD_PASS:
                check(buy(GOLD_PASS) not in on_sale, "the gold pass is still on sale")

        # Two taps in a row on a buy button open one sheet; one confirmation pays once.
        folder = fresh("double-tap")
        ui = last_ui(run(playtest, folder, OPEN_SHOP + scroll_to(COINS) + ["ui"], first=True))
        x, y, w, h = next(b["rect"] for b in ui["buttons"] if b["name"] == buy(COINS))
        tap = [f"down {x + w / 2} {y + h / 2}", "up"]
        run(playtest, folder, OPEN_SHOP + scroll_to(COINS) + tap + tap + ["until TestStore/confirm",
                                                                           "tap TestStore/confirm", GRANT_DONE])
        check(relaunched(playtest, folder)[0] == START_COINS + 1000, "double tap: paid other than once")

        # Quitting during the fly-in pays the coins as the app closes, and only once.
        for index, coins in ((COINS, 1000), (STARTER, 1500)):
            folder = fresh(f"quit-{index}")
            run(playtest, folder, OPEN_SHOP + scroll_to(index) + [f"tap {buy(index)}", "until TestStore/confirm",
                                                                  "tap TestStore/confirm", "wait 0.5"], first=True)
            check(relaunched(playtest, folder)[0] == START_COINS + coins, f"quit during offer {index}'s animation")

        # The market's free coins: claimed once, not again when the clock goes back, across a relaunch, and
        # claimable again once their wait is over.
        folder = fresh("free-coins")
        claimed = last_ui(run(playtest, folder, ["show Coins", SETTLE, "tap FreeCoins/BuyButton", "wait 2",
                                                 "clock -3600", "wait 0.5", "ui"], first=True))
        check("FreeCoins/BuyButton" not in tappable(claimed), "free coins: claimable again after the clock went back")
        check(relaunched(playtest, folder)[0] == START_COINS + 100, "free coins: paid other than once")
        again = last_ui(run(playtest, folder, ["show Coins", SETTLE, "ui"]))
        check("FreeCoins/BuyButton" not in tappable(again), "free coins: claimable again after a relaunch")
        later = last_ui(run(playtest, folder, ["clock 18000", "show Coins", SETTLE, "ui"]))
        check("FreeCoins/BuyButton" in tappable(later), "free coins: not claimable once the wait is over")

        # The shop opened over the menu's own shop page, whose offers share their names: the offer tapped by name is
        # the one a finger can reach, in the shop on top.
        folder = fresh("shop-over-shop")
        ui = last_ui(run(playtest, folder, OPEN_SHOP + ["show Shop", SETTLE, "ui", f"tap {buy(REMOVE_ADS)}",
                                                        "until TestStore/cancel", "tap TestStore/cancel"], first=True))
        shared = [b["tappable"] for b in ui["buttons"] if b["name"] == buy(REMOVE_ADS)]
        check(len(shared) == 2 and any(shared), f"shop over shop: {buy(REMOVE_ADS)} stands as {shared}")

    if failures:
        print("\n".join(failures))
        raise SystemExit(1)
    print("every shop offer cancelled and confirmed, paid once across taps, quits, clock changes and launches")


if __name__ == "__main__":
    main()
