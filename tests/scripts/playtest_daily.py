"""The daily reward ladder over several days and the spin wheel, played through touches with the clock moved and
the game launched again on the same data folder:

- the ladder opens by itself on the first launch of a day, each claim (for a rewarded advert) pays its slot once,
  a quick double tap claims one slot, and a quit while the coins fly in keeps them;
- a second launch the same day, or after the clock was set back, finds the ladder as it was; the next day starts it
  again;
- the wheel stops with a piece under its pointer and pays exactly that piece; the advert spin pressed during a free
  spin does nothing; a quit while the wheel turns still pays one piece, once.

    playtest_daily.py PLAYTEST SOURCE
"""

import json
import os
import shutil
import sys
import tempfile

from playtest_board import Failures, run_lines

SAVE_FILE = "Game Local Data.json"
LEVEL = 10  # past the menu, the daily reward (9) and the wheel (7)
START_COINS = 1000
BOOSTERS = ["Freeze", "Hammer", "Magnet"]  # the first three booster counts, in the record's order
DAY_ONE = "2027-03-10T09:00:00"
SETTLE = "wait 1"
# A rewarded advert of the stand-in pays after 3 s; its reward reaches the game as it closes.
WATCH_ADVERT = ["until TestAdvert/close", "wait 3.2", "tap TestAdvert/close"]


def write_save(folder):
    resources = {"CoinQuantity": START_COINS, "BoosterQuantities": [2] * 6, "Lives": 5}
    with open(os.path.join(folder, SAVE_FILE), "w") as file:
        json.dump({"Current Level": str(LEVEL), "User Resources": json.dumps(resources)}, file)


def saved(folder):
    """The coins and the freeze, hammer and magnet counts in the save file."""
    with open(os.path.join(folder, SAVE_FILE)) as file:
        resources = json.loads(json.load(file)["User Resources"])
    return resources["CoinQuantity"], resources["BoosterQuantities"][:3]


def run(playtest, folder, now, commands, first=False, seed=1):
    """One launch to its end (the game quits when the commands run out); answers every reply."""
    start = ["until PrivacyConsent/btnContinue", "tap PrivacyConsent/btnContinue"] if first else []
    start += ["until GameMenu"]
    lines = start + ["wait 3"] + commands
    answers, status, log = run_lines([playtest, "--data", folder, "--now", now, "--seed", str(seed)], start,
                                     lines[len(start):])
    failed = [(command, a) for command, a in zip(lines, answers) if not a.get("ok")]
    if status != 0 or failed or len(answers) != len(lines):
        tail = "\n".join(log.splitlines()[-15:])
        raise AssertionError(f"playtest failed ({status}): {failed[:2]}\n{tail}")
    return answers[len(start) + 1:]


def uis(answers):
    return [a for a in answers if "views" in a]


def texts(ui):
    return {t["name"]: t["text"] for t in ui.get("texts", [])}


def button(ui, name):
    return next((b for b in ui.get("buttons", []) if b["name"] == name), None)


def ladder(failures, playtest, folder):
    # Day one, first launch: the ladder opens by itself, all seven slots to claim.
    answers = run(playtest, folder, DAY_ONE, [
        "until DailyReward", SETTLE, "ui",
        "tap DailyRewardItem[0]/btnClaim", *WATCH_ADVERT, "wait 2", "ui",
    ], first=True)
    opened, claimed = uis(answers)
    failures.check("DailyReward" in opened["views"], f"the ladder opens on the day's first launch: {opened['views']}")
    failures.check(texts(opened).get("MainMenu/txtRewardsCount") == "7", "seven slots to claim")
    failures.check(texts(claimed).get("MainMenu/txtRewardsCount") == "6", "six after the first claim")
    failures.check(saved(folder)[0] == START_COINS + 50, f"the first slot paid 50 coins: {saved(folder)}")

    # The same day: no popup by itself; a double tap on the freeze slot claims it once; the coin slot after it is
    # claimed and the game quits while its coins are still in the air.
    answers = run(playtest, folder, "2027-03-10T13:00:00", [
        "ui", "tap MainMenu/btnDailyRewards", "until DailyReward", SETTLE, "ui",
    ])
    home, popup = uis(answers)
    failures.check("DailyReward" not in home["views"], "a second launch the same day opens nothing by itself")
    claim = button(popup, "DailyRewardItem[1]/btnClaim")
    failures.check(claim and claim["tappable"], f"the second slot is the one to claim: {claim}")
    failures.check(not button(popup, "DailyRewardItem[2]/btnClaim"), "the third waits behind it")
    x, y = claim["rect"][0] + claim["rect"][2] // 2, claim["rect"][1] + claim["rect"][3] // 2
    run(playtest, folder, "2027-03-10T13:05:00", [
        "tap MainMenu/btnDailyRewards", "until DailyReward", SETTLE,
        f"down {x} {y}", "up", f"down {x} {y}", "up", *WATCH_ADVERT, "until DailyRewardItem[2]/btnClaim 6",
        "tap DailyRewardItem[2]/btnClaim", *WATCH_ADVERT, "wait 0.2",
    ])
    coins, boosters = saved(folder)
    failures.check(boosters == [3, 2, 2], f"the double tap paid one freeze: {boosters}")
    failures.check(coins == START_COINS + 150, f"the coins in flight at the quit were kept: {coins}")

    # The clock set back a day, then the same day again: the ladder stands where it was.
    for now in ["2027-03-09T10:00:00", "2027-03-10T23:59:00"]:
        answers = run(playtest, folder, now, ["ui"])
        home = uis(answers)[0]
        failures.check("DailyReward" not in home["views"] and texts(home).get("MainMenu/txtRewardsCount") == "4",
                       f"at {now} the ladder stands at four to claim: {texts(home).get('MainMenu/txtRewardsCount')}")
    failures.check(saved(folder)[0] == START_COINS + 150, "and nothing was paid again")

    # The next day: the ladder opens again at its first slot.
    answers = run(playtest, folder, "2027-03-11T08:00:00", ["until DailyReward", SETTLE, "ui"])
    popup = uis(answers)[0]
    first = button(popup, "DailyRewardItem[0]/btnClaim")
    failures.check(first and first["tappable"], "the next day the first slot is claimable again")
    failures.check(texts(popup).get("MainMenu/txtRewardsCount") == "7", "with seven to claim")


def piece_under_pointer(ui):
    """The type and amount of the piece nearest the top of the wheel, from where the texts stand."""
    shown = ui.get("texts", [])
    wheel = [t for t in shown if "/Pieces/" in t["name"]]
    types = [t for t in wheel if t["name"].endswith("/Type")]
    amounts = [t for t in wheel if t["name"].endswith("/Amount")]
    centre_x = sum(t["rect"][0] + t["rect"][2] / 2 for t in types) / len(types)

    def distance(t):
        cx, cy = t["rect"][0] + t["rect"][2] / 2, t["rect"][1] + t["rect"][3] / 2
        return (cx - centre_x) ** 2 + cy ** 2

    return min(types, key=distance)["text"], min(amounts, key=distance)["text"]


def paid(before, after):
    """What one spin paid, as the save file shows it: (kind, amount), or None when it changed nothing we store."""
    (coins0, boosters0), (coins1, boosters1) = before, after
    changes = [("Coins", coins1 - coins0)] if coins1 != coins0 else []
    changes += [(BOOSTERS[i], boosters1[i] - boosters0[i]) for i in range(3) if boosters1[i] != boosters0[i]]
    return changes


def wheel(failures, playtest, folder):
    # Spins on launches of different seeds; after each, the piece under the pointer is the one paid.
    for spin in range(5):
        before = saved(folder)
        answers = run(playtest, folder, DAY_ONE, [
            "tap MainMenu/btnSpinWheel", "until SpinWheel/btnSpin", SETTLE,
            "tap SpinWheel/btnSpin", "wait 1",
            "tap SpinWheel/btnSpinRewarded",  # during the spin: ignored
            "wait 7.5", "ui", "wait 2", "ui",
        ], seed=spin + 1)
        stopped, after_pay = uis(answers)
        kind, amount = piece_under_pointer(stopped)
        changes = paid(before, saved(folder))
        shown = texts(after_pay)
        if kind == "Lives":
            failures.check(not changes, f"spin {spin}: a lives piece pays no coins or boosters: {changes}")
            failures.check(shown.get("CurrencyBar/txtLivesTimer", "") != "", "and the lives run a countdown")
        else:
            failures.check(changes == [(kind, int(amount))], f"spin {spin}: stopped on {kind} {amount}, paid {changes}")
        failures.check("TestAdvert" not in after_pay["views"], "the advert spin pressed mid-spin showed no advert")

    # A quit while the wheel turns: exactly one piece is paid.
    before = saved(folder)
    run(playtest, folder, DAY_ONE, ["tap MainMenu/btnSpinWheel", "until SpinWheel/btnSpin", SETTLE,
                                    "tap SpinWheel/btnSpin", "wait 3"])
    changes = paid(before, saved(folder))
    relaunched = uis(run(playtest, folder, DAY_ONE, ["wait 10", "ui"]))[0]
    unlimited = texts(relaunched).get("CurrencyBar/txtLivesTimer", "") != ""
    failures.check(len(changes) == 1 or (not changes and unlimited), f"a quit mid-spin paid one piece: {changes}")
    failures.check(paid(before, saved(folder)) == changes, "and a relaunch pays nothing more")


def main():
    playtest = sys.argv[1]
    failures = Failures()
    for scenario in (ladder, wheel):
        folder = tempfile.mkdtemp(prefix=f"daily-{scenario.__name__}-")
        try:
            write_save(folder)
            if scenario is wheel:
                # The day's ladder is claimed already: its popup would cover the home screen.
                run(playtest, folder, DAY_ONE, ["tap DailyReward/btnClose"], first=True)
            scenario(failures, playtest, folder)
        except AssertionError as error:
            failures.check(False, f"{scenario.__name__}: {error}")
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    failures.finish("the ladder over several days and the wheel paying the piece it stops on")


if __name__ == "__main__":
    main()
