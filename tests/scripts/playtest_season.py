#!/usr/bin/env python3
"""A season pass played through touches and relaunches, over a year's end: a player on level 16 wins two levels in
December and reaches the first tier, claims a reward with a double tap and quits during its fly-in, takes the gold
track, and leaves the rest. The first launch in January shows the season change and the gifts, free and gold,
summed; the player collects them and quits while they fly. Setting the clock back to December changes nothing, and a
February rollover finds no gifts left to pay twice.

Usage: playtest_season.py PLAYTEST REPOSITORY
"""

import json
import os
import shutil
import sys
import tempfile

from playtest_board import Failures, PlaytestError
from playtest_level_flow import Run as LaunchRun
from playtest_level_flow import close_adverts, saved, saved_coins, wait_for_level, win

START_LEVEL = 16
START_COINS = 400
PREFS = "preferences.json"
GIFTS = "seasonpass_rewards.json"
# The shipped season table: tier 0 gives 50 coins (gold 150), tier 1 a hammer (gold two), and 2 keys reach tier 1.
TIER0_FREE_COINS, TIER0_GOLD_COINS, TIER1_FREE_HAMMERS, TIER1_GOLD_HAMMERS = 50, 150, 1, 2
HAMMER = 1


class Run(LaunchRun):
    """One launch of playtest on a data folder at a date, from the loading scene on."""

    def __init__(self, playtest, data, assets, now):
        super().__init__(playtest, data, "--assets", assets, "--now", now)

    def ui(self):
        return self.command("ui")

    def button(self, name):
        return next((b for b in self.ui()["buttons"] if b["name"] == name), None)

    def tappable(self, name):
        found = self.button(name)
        return bool(found and found["tappable"])

    def double_tap(self, name):
        """Two quick touches where the button stands, as a hurried finger; the second lands wherever it lands."""
        x, y, w, h = self.button(name)["rect"]
        for _ in range(2):
            self.command(f"down {x + w // 2} {y + h // 2}")
            self.command("up")


def prefs(data):
    with open(os.path.join(data, PREFS)) as file:
        return json.load(file)


def hammers(data):
    return json.loads(saved(data)["User Resources"])["BoosterQuantities"][HAMMER]


def home(run):
    for _ in range(60):
        close_adverts(run)
        if run.views() == ["GameMenu"] and run.tappable("MainMenu/btnSeasonPass"):
            return
        run.command("wait 0.25")
    raise PlaytestError(f"the home screen did not come back: {run.views()}")


def december(playtest, repository, data, assets, failures):
    run = Run(playtest, data, assets, "2027-12-20T10:00:00")
    run.command("until PrivacyConsent/btnContinue")
    run.command("tap PrivacyConsent/btnContinue")
    run.command("until MainMenu/StartButton")
    for level in (START_LEVEL, START_LEVEL + 1):
        run.command("wait 1")
        run.command("tap MainMenu/StartButton")
        wait_for_level(run, level)
        win(run, repository, 1)
        run.command("tap LevelComplete/continueButton")
        home(run)
        # The preferences reach their file when the app goes to the background.
        run.command("pause")
        run.command("resume")
        failures.check(prefs(data).get("SeasonPassKeysCollected") == (1 if level == START_LEVEL else 0),
                       f"level {level}: keys {prefs(data).get('SeasonPassKeysCollected')}")
    failures.check(prefs(data).get("SeasonPassTiersCompleted") == 2, "two wins of a normal level reach tier 1")
    run.command("wait 3")  # the keys fly into the button before its badge counts again
    badge = run.texts().get("MainMenu/txtRewardsCountSeasonPass")
    failures.check(badge == "2", f"the badge counts {badge} rewards")
    coins = saved_coins(data)

    run.command("tap MainMenu/btnSeasonPass")
    run.command("until SeasonPassItem[0]/freeRewardButton")
    run.command("wait 2")
    run.command("shot " + os.path.join(os.path.dirname(data), "season.png"))
    texts = run.texts()
    failures.check(texts.get("SeasonPass/seasonPassTiersTxt") == "2", f"tier text {texts.get('SeasonPass/seasonPassTiersTxt')}")
    failures.check(texts.get("SeasonPass/timerTxt") == "11d 13h", f"the season ends in {texts.get('SeasonPass/timerTxt')}")
    # The list opens on the tier just reached; the start tier is one row up.
    for line in ("down 270 500", "move 270 600", "move 270 700", "move 270 800", "up", "wait 1.5"):
        run.command(line)
    # Claim tier 0's coins with a double tap and leave while they fly.
    run.double_tap("SeasonPassItem[0]/freeRewardButton")
    run.command("wait 0.3")
    failures.check(not run.tappable("SeasonPassItem[0]/freeRewardButton"), "the claimed reward is offered again")
    run.quit()
    failures.check(saved_coins(data) == coins + TIER0_FREE_COINS,
                   f"after a double tap and a quit in the fly-in, {saved_coins(data) - coins} coins")

    # The next launch: the claim stands; the gold track is on (the shop sells it), and tier 1 is left unclaimed.
    with open(os.path.join(data, PREFS)) as file:
        stored = json.load(file)
    stored["GoldSeasonPassActivated"] = 1
    with open(os.path.join(data, PREFS), "w") as file:
        json.dump(stored, file)
    run = Run(playtest, data, assets, "2027-12-31T23:50:00")
    run.command("until MainMenu/btnSeasonPass")
    run.command("wait 1")
    failures.check(run.texts().get("MainMenu/txtRewardsCountSeasonPass") == "3", "gold adds two rewards to the badge")
    run.command("tap MainMenu/btnSeasonPass")
    run.command("until SeasonPassItem[0]/goldRewardButton")
    failures.check(not run.tappable("SeasonPassItem[0]/freeRewardButton"), "the free claim survived the relaunch")
    failures.check(run.texts().get("SeasonPass/timerTxt") == "0h 9m", "the last day counts hours and minutes")
    run.quit()
    failures.check(saved_coins(data) == coins + TIER0_FREE_COINS, "the relaunch paid the claim again")


def january(playtest, data, assets, failures):
    coins, held = saved_coins(data), hammers(data)
    run = Run(playtest, data, assets, "2028-01-01T00:05:00")
    run.command("until SeasonPassReset/claimBtn")
    run.command("wait 6")  # the loading screen fades off the popup
    run.command("shot " + os.path.join(os.path.dirname(data), "change.png"))
    failures.check(run.texts().get("SeasonPassReset/descText") != "Check out the new Season Pass",
                   "the popup with gifts tells of them")
    run.command("tap SeasonPassReset/claimBtn")
    run.command("until SeasonPassRewards/closeBtn")
    run.command("wait 0.5")
    run.command("shot " + os.path.join(os.path.dirname(data), "gifts.png"))
    slots = sorted(t["text"] for t in run.ui()["texts"] if t["name"].startswith("SeasonPassRewards/rewardTexts"))
    expected = sorted([f"x{TIER0_GOLD_COINS}", f"x{TIER1_FREE_HAMMERS + TIER1_GOLD_HAMMERS}"])
    failures.check(slots == expected, f"the gifts read {slots}, expected {expected}")
    failures.check(os.path.exists(os.path.join(data, GIFTS)), "the gifts wait in their file")
    run.double_tap("SeasonPassRewards/closeBtn")
    run.command("wait 1")
    run.quit()  # while the hammers are still to fly
    failures.check(saved_coins(data) == coins + TIER0_GOLD_COINS, f"gift coins: {saved_coins(data) - coins}")
    failures.check(hammers(data) == held + TIER1_FREE_HAMMERS + TIER1_GOLD_HAMMERS,
                   f"gift hammers: {hammers(data) - held}")
    failures.check(prefs(data).get("UnclaimedGiftsAvailable") == 0, "the gifts flag is cleared once collected")
    failures.check(prefs(data).get("GoldSeasonPassActivated") == 0, "the gold track ends with its season")
    failures.check(prefs(data).get("SeasonPassTiersCompleted") is None, "the tiers start over")
    failures.check(not os.path.exists(os.path.join(data, GIFTS)), "the gifts file goes once they are paid")


def clock_games(playtest, data, assets, failures):
    coins, held = saved_coins(data), hammers(data)
    # Back to December: the season of January stays, with no popup and nothing paid.
    run = Run(playtest, data, assets, "2027-12-30T10:00:00")
    run.command("until MainMenu/btnSeasonPass")
    run.command("wait 2")
    failures.check(run.views() == ["GameMenu"], f"setting the clock back opened {run.views()}")
    run.quit()
    failures.check(prefs(data).get("SeasonPassStartDate", "").startswith("2028-01-01"), "the season stayed January's")
    # February: the season changes again, with January's unclaimed start tier as the only gift.
    run = Run(playtest, data, assets, "2028-02-02T10:00:00")
    run.command("until SeasonPassReset/claimBtn")
    run.command("tap SeasonPassReset/claimBtn")
    run.command("until SeasonPassRewards/closeBtn")
    slots = [t["text"] for t in run.ui()["texts"] if t["name"].startswith("SeasonPassRewards/rewardTexts")]
    failures.check(slots == [f"x{TIER0_FREE_COINS}"], f"February's gifts read {slots}")
    run.command("tap SeasonPassRewards/closeBtn")
    run.command("wait 4")
    failures.check(run.views() == ["GameMenu"], f"after collecting: {run.views()}")
    run.quit()
    failures.check(saved_coins(data) == coins + TIER0_FREE_COINS and hammers(data) == held,
                   "February paid exactly its own gift")


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="tintgate-season-")
    failures = Failures()
    try:
        data, assets = os.path.join(folder, "data"), os.path.join(folder, "assets")
        os.makedirs(data)
        os.makedirs(os.path.join(assets, "Services"))
        with open(os.path.join(data, "Game Local Data.json"), "w") as file:
            json.dump({"Current Level": str(START_LEVEL)}, file)
        # Levels 16 and 17 are the first level's board, which a solution of a few moves wins.
        os.makedirs(os.path.join(assets, "Levels"))
        for level in (START_LEVEL, START_LEVEL + 1):
            shutil.copy(os.path.join(repository, "assets", "Levels", "001.json"),
                        os.path.join(assets, "Levels", f"{level:03}.json"))
        # The pre-level loadout waits for later levels here, so that Play goes straight to the board.
        with open(os.path.join(repository, "assets", "Services", "remote_config.json")) as file:
            remote = json.load(file)
        remote["loadout_start_level"] = "90_95_90_91"
        # So do the daily rewards, which would open over the home screen on each new day of the season.
        remote["daily_reward_start_level"] = 90
        with open(os.path.join(assets, "Services", "remote_config.json"), "w") as file:
            json.dump(remote, file)
        for scenario in (lambda: december(playtest, repository, data, assets, failures),
                         lambda: january(playtest, data, assets, failures),
                         lambda: clock_games(playtest, data, assets, failures)):
            try:
                scenario()
            except PlaytestError as error:
                failures.check(False, str(error))
                break
    finally:
        if os.environ.get("KEEP_SEASON_FOLDER"):
            print("kept", folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)
    failures.finish("a season from its first key to two rollovers, paying each reward once")


if __name__ == "__main__":
    main()
