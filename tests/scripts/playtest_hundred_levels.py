#!/usr/bin/env python3
"""A hundred levels in one run leak nothing: a new player wins levels 1 to 100 with their recorded solutions, through
the home screen and whatever it offers on the way. At the home screen after level 10 and again after level 100, the
live objects, tweens, routines and subscriptions are counted: the counts must be equal, and the process's resident
memory must have grown by less than 10 MiB.

Usage: playtest_hundred_levels.py PLAYTEST REPOSITORY [--levels N]
  --levels plays fewer levels, for a quick look (the counts are then compared after level 10 and the last).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from playtest_board import Failures, PlaytestError, send

LEVELS = 100
FIRST_HOME = 10
GROWTH_LIMIT_KIB = 10 * 1024
EARLY = 6  # the level by which every feature of the home screen is open
COUNTS = ("objects", "tweens", "routines", "subscriptions")
# Buttons that lead on towards the next level, first found first tapped.
FORWARD = ["PrivacyConsent/btnContinue", "LevelComplete/continueButton", "Loadout/PlayButton", "MainMenu/StartButton"]
# What a popup over the home screen or the level offers to set it aside, first found first tapped.
ASIDE = ["TestAdvert/close", "ResourceEarnPopup/okButton", "NotificationPopup/okButton"]
# The home screen stands alone when these are all that is open.
HOME_VIEWS = ["GameMenu"]


class Run:
    def __init__(self, playtest, repository, folder):
        self.data = os.path.join(folder, "data")
        os.makedirs(self.data)
        with open(os.path.join(self.data, "Game Local Data.json"), "w") as file:
            json.dump({"Current Level": "1"}, file)
        # The first-time panels of the boosters and of special levels are behind this player: the solutions play the
        # untouched boards.
        prefs = {"GameRated": 1, **{f"{index}TutorialShown": 1 for index in range(6)},
                 **{f"Level {number}SpecialLevelTutorial": 1 for number in range(1, LEVELS + 1)}}
        with open(os.path.join(self.data, "preferences.json"), "w") as file:
            json.dump(prefs, file)
        self.log_path = os.path.join(folder, "log")
        self.log = open(self.log_path, "w")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        # What the home screen holds grows as features open, and the advert's screen is made when the first one
        # shows; here the loadout with both its boosters, the banner and the adverts, often, open before level 10,
        # so that the home screens after 10 and after 100 should hold the same. The streak's
        # boosters would land on a level as it starts, and the solutions play untouched boards: the streak never
        # starts. Everything else is served as shipped.
        assets = os.path.join(folder, "assets", "Services")
        os.makedirs(assets)
        with open(os.path.join(repository, "assets", "Services", "remote_config.json")) as file:
            config = json.load(file)
        config.update(loadout_start_level=f"{EARLY}_1000000_{EARLY}_{EARLY}", banner_start_level=EARLY,
                      ad_start_level=EARLY, ad_delay=20)
        with open(os.path.join(assets, "remote_config.json"), "w") as file:
            json.dump(config, file)
        self.process = subprocess.Popen([playtest, "--data", self.data, "--assets", os.path.dirname(assets)],
                                        stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.log, text=True, env=env)

    def command(self, line):
        return send(self.process, line, self.tail)

    def tail(self, lines=20):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, errors="replace") as file:
            return "".join(file.readlines()[-lines:])

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status") as file:
            for line in file:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise PlaytestError("no VmRSS in the process status")

    def quit(self):
        self.process.stdin.close()
        status = self.process.wait(timeout=120)
        self.log.close()
        if status != 0:
            raise PlaytestError(f"playtest ended with status {status}:\n{self.tail()}")


def tappable(ui):
    return [b["name"] for b in ui["buttons"] if b["tappable"]]


def reach_level(run, number):
    """Taps on towards level `number` until its board stands untouched and takes touches."""
    for _ in range(600):
        board = run.command("board")
        if board["level"] == number and board["state"] == "Playing" and board["blocks"]:
            ui = run.command("ui")
            loading = any(t["name"].startswith("GameLoading/") for t in ui["texts"])
            if ui["views"] == ["GameplayHud"] and not loading:
                run.command("wait 1")
                return
        ui = run.command("ui")
        buttons = tappable(ui)
        way = [name for name in ASIDE + FORWARD if name in buttons]
        if way:
            run.command(f"tap {way[0]}")
        elif ui["views"] and ui["views"][-1] not in HOME_VIEWS + ["GameplayHud"]:
            closes = [name for name in buttons if name.startswith(ui["views"][-1] + "/") and "close" in name.lower()]
            if closes:
                run.command(f"tap {closes[0]}")
        run.command("wait 0.2")
    ui = run.command("ui")
    raise PlaytestError(f"level {number} did not come up; views {ui['views']}, tappable {tappable(ui)}, "
                        f"board {run.command('board')}")


def win(run, repository, number):
    with open(os.path.join(repository, "tests", "solutions", f"{number:03}.txt")) as file:
        for line in file:
            if line.strip() and not line.lstrip().startswith("#"):
                run.command(line.strip())
    for _ in range(20):
        if run.command("board")["state"] == "Win":
            return
        run.command("wait 0.2")
    raise PlaytestError(f"level {number} was not won: {run.command('board')}")


def settle_home(run):
    """From a won level to the home screen standing alone, its popups set aside and its animations over."""
    for _ in range(300):
        ui = run.command("ui")
        buttons = tappable(ui)
        if ui["views"] == HOME_VIEWS:
            run.command("wait 5")
            if run.command("ui")["views"] == HOME_VIEWS:
                return
            continue
        way = [name for name in ASIDE + ["LevelComplete/continueButton"] if name in buttons]
        closes = [name for name in buttons if ui["views"] and name.startswith(ui["views"][-1] + "/")
                  and "close" in name.lower()]
        if way or closes:
            run.command(f"tap {(way or closes)[0]}")
        run.command("wait 0.2")
    ui = run.command("ui")
    raise PlaytestError(f"the home screen did not stand alone; views {ui['views']}, tappable {tappable(ui)}")


def measure(run):
    """The counts the home screen keeps, and the resident memory. A connectivity probe runs each second and its answer
    is in flight for a tenth of it, so the least of each count over a little more than a second is the one kept."""
    counts = {name: None for name in COUNTS}
    for _ in range(9):
        stats = run.command("stats")
        counts = {name: stats[name] if counts[name] is None else min(counts[name], stats[name]) for name in COUNTS}
        run.command("wait 0.15")
    return counts, run.resident_kib()


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    levels = int(sys.argv[sys.argv.index("--levels") + 1]) if "--levels" in sys.argv else LEVELS
    folder = tempfile.mkdtemp(prefix="tintgate-hundred-")
    failures = Failures()
    began = time.monotonic()
    run = Run(playtest, repository, folder)
    measured = {}
    try:
        for number in range(1, levels + 1):
            reach_level(run, number)
            win(run, repository, number)
            if number in (FIRST_HOME, levels):
                settle_home(run)
                measured[number] = measure(run)
                print(f"after level {number} ({time.monotonic() - began:.0f} s): {measured[number]}", flush=True)
        run.quit()
    except (PlaytestError, BrokenPipeError) as error:
        failures.check(False, str(error))
        if run.process.poll() is None:
            run.process.kill()
    if len(measured) == 2:
        (counts10, rss10), (counts100, rss100) = measured[FIRST_HOME], measured[levels]
        for name in COUNTS:
            failures.check(counts100[name] == counts10[name],
                           f"{counts10[name]} {name} at home after level {FIRST_HOME}, {counts100[name]} after {levels}")
        failures.check(rss100 - rss10 < GROWTH_LIMIT_KIB,
                       f"resident memory grew by {(rss100 - rss10) / 1024:.1f} MiB from level {FIRST_HOME} to {levels}")
    if failures.lines:
        failures.lines[-1] += f"\n  kept in {folder}"
    else:
        shutil.rmtree(folder, ignore_errors=True)
    growth = (measured[levels][1] - measured[FIRST_HOME][1]) / 1024 if len(measured) == 2 else 0
    failures.finish(f"{levels} levels won in {time.monotonic() - began:.0f} s; at home after {FIRST_HOME} and {levels} "
                    f"the same counts, and {growth:.1f} MiB more resident memory")


if __name__ == "__main__":
    main()
