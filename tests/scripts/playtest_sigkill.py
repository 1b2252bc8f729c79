#!/usr/bin/env python3
"""Killed with SIGKILL at seeded random moments, the game always starts again, with every file readable and no level
lost.

Each round launches the whole game on the same data folder and plays quickly: one-move levels won one after another
(each win saves), boosters bought with coins (each purchase saves, and its coins leave two seconds later), the app
sent to the background and back (which saves too). At a random moment the process is killed with SIGKILL, so some
kills land in the middle of a save. Then every file of the data folder must be whole (JSON where JSON, each line of
a journal JSON), none may have been kept aside as damaged, and the level saved may never be lower than the one after
the last level the game showed as won (its popup offering the way on). The next round is the proof that the game starts again; a last clean launch
plays a level and must end with status 0.

A write in flight is made beside its file (".NAME.writing") and renamed over it when whole, so such a temporary may
hold anything: the game never reads it.

Usage: playtest_sigkill.py PLAYTEST [--seed N] [--rounds N]
"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from playtest_board import Failures, PlaytestError, send

SEED = 90210
ROUNDS = 24
SAVE_FILE = "Game Local Data.json"
FIRST_LEVEL = 20  # past every booster's unlock level, so the bar offers them for sale
LAST_LEVEL = 100  # the loop past the last level plays these too
# One block one move from a gate whichever way the loop past the last level turns it: a level is won in a moment.
QUICK_LEVEL = {"seconds": 300, "floor": ["###", "###", "###"], "blocks": [{"colour": "Red", "cells": [[1, 1]]}],
               "gates": [{"colour": "Red", "side": side, "cell": cell}
                         for side, cell in (("Up", [1, 0]), ("Down", [1, 2]), ("Left", [0, 1]), ("Right", [2, 1]))]}
QUICK_WIN = "drag 1,1 1,-2"
BOOSTERS = 4


def make_assets(folder):
    """Quick levels only, and the menu far away, so Continue loads the next level in place."""
    assets = os.path.join(folder, "assets")
    os.makedirs(os.path.join(assets, "Levels"))
    os.makedirs(os.path.join(assets, "Services"))
    for number in range(1, LAST_LEVEL + 1):
        with open(os.path.join(assets, "Levels", f"{number:03}.json"), "w") as file:
            json.dump(QUICK_LEVEL, file)
    with open(os.path.join(assets, "Services", "remote_config.json"), "w") as file:
        json.dump({"menu_start_level": 1000000}, file)
    return assets


def make_data(folder):
    data = os.path.join(folder, "data")
    os.makedirs(data)
    resources = {"CoinQuantity": 100000.0, "BoosterQuantities": [0] * 6, "Lives": 5}
    with open(os.path.join(data, SAVE_FILE), "w") as file:
        json.dump({"Current Level": str(FIRST_LEVEL), "User Resources": json.dumps(resources)}, file)
    # The boosters' tutorials and the levels' panels are behind this player; nothing holds the board.
    prefs = {"GameRated": 1, **{f"{index}TutorialShown": 1 for index in range(BOOSTERS)}}
    with open(os.path.join(data, "preferences.json"), "w") as file:
        json.dump(prefs, file)
    return data


def saved_level(data):
    with open(os.path.join(data, SAVE_FILE)) as file:
        return int(json.load(file)["Current Level"])


def unreadable_files(data):
    """Every file the game keeps in its folder must be whole; returns what is not, and why."""
    faults = []
    for name in sorted(os.listdir(data)):
        path = os.path.join(data, name)
        if name.startswith(".") and name.endswith(".writing"):
            continue
        if ".damaged-" in name:
            faults.append(f"{name}: the game found a file damaged and kept it aside")
            continue
        try:
            with open(path, encoding="utf-8") as file:
                text = file.read()
            if name.endswith(".json"):
                json.loads(text)
            elif name.endswith(".jsonl"):
                for number, line in enumerate(text.splitlines()):
                    json.loads(line)
        except (OSError, ValueError) as error:
            faults.append(f"{name}: {error}")
    return faults


class Round:
    """One launch, played quickly until it is killed (or, for the last, until it quits)."""

    def __init__(self, playtest, assets, data, rng, log_path):
        self.rng = rng
        self.log_path = log_path
        self.log = open(log_path, "w")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        self.process = subprocess.Popen(
            [playtest, "--data", data, "--assets", assets, "--seed", str(rng.randrange(1 << 30))],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, env=env)
        self.won = None  # the last level the game showed as won
        self.killed = threading.Event()

    def command(self, line):
        return send(self.process, line, self.tail)

    def tail(self, lines=15):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, errors="replace") as file:
            return "".join(file.readlines()[-lines:])

    def tappable(self):
        return {b["name"] for b in self.command("ui")["buttons"] if b["tappable"]}

    def kill_after(self, seconds, data=None):
        """Kills the process after `seconds`; with `data`, as soon as a write is seen in flight in that folder, if
        one comes first."""
        def writing():
            try:
                return any(name.endswith(".writing") for name in os.listdir(data))
            except OSError:
                return False

        def kill():
            end = time.monotonic() + seconds
            while time.monotonic() < end and not self.killed.is_set():
                if data and writing():
                    break
                time.sleep(0.0002 if data else 0.01)
            if not self.killed.is_set() and self.process.poll() is None:
                self.killed.set()
                self.process.send_signal(signal.SIGKILL)
        threading.Thread(target=kill, daemon=True).start()

    def start(self):
        """Through the loading screen, and the privacy question until it has been answered once."""
        for _ in range(300):
            ui = self.command("ui")
            if any(b["name"] == "PrivacyConsent/btnContinue" and b["tappable"] for b in ui["buttons"]):
                self.command("tap PrivacyConsent/btnContinue")
            elif not any(t["name"].startswith("GameLoading/") for t in ui["texts"]):
                return
            self.command("wait 0.1")
        raise PlaytestError(f"the loading screen still stands after 30 s:\n{self.tail()}")

    def play(self):
        """Plays until the process ends: a level is won, now and then after a booster bought, or the app sent to the
        background and back."""
        playing = None
        while True:
            board = self.command("board")
            if board["state"] == "Playing" and board["blocks"]:
                playing = board["level"]
                choice = self.rng.random()
                if choice < 0.35:
                    self.buy_booster()
                elif choice < 0.45:
                    self.command("pause")
                    self.command("resume")
                self.command(QUICK_WIN)
            buttons = self.tappable()
            if "LevelComplete/continueButton" in buttons:
                # The way on appears once the win is counted: from here the player has been told.
                self.won = playing
                self.command("tap LevelComplete/continueButton")
            elif "TestAdvert/close" in buttons:
                self.command("tap TestAdvert/close")
            self.command("wait 0.2")

    def buy_booster(self):
        index = self.rng.randrange(1, BOOSTERS)  # the aiming ones: the freeze would hold the timer, nothing else
        buttons = self.tappable()
        if f"BoosterItemUI[{index}]/addButton" not in buttons:
            return
        self.command(f"tap BoosterItemUI[{index}]/addButton")
        self.command("wait 0.5")
        if "Booster/buyWithDiamondButton" in self.tappable():
            self.command("tap Booster/buyWithDiamondButton")
            self.command("wait 0.3")
            # A bought aiming booster waits for its target; the player gives it up.
            if "BoosterUI/disableBreakObjectModeEarlyButton" in self.tappable():
                self.command("tap BoosterUI/disableBreakObjectModeEarlyButton")
                self.command("wait 0.3")

    def end(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        status = self.process.wait(timeout=120)
        self.killed.set()
        self.log.close()
        return status


def main():
    playtest = sys.argv[1]
    seed = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else SEED
    rounds = int(sys.argv[sys.argv.index("--rounds") + 1]) if "--rounds" in sys.argv else ROUNDS
    rng = random.Random(seed)
    folder = tempfile.mkdtemp(prefix="tintgate-sigkill-")
    assets, data = make_assets(folder), make_data(folder)
    failures = Failures()
    reached, kills, caught_writing = FIRST_LEVEL, 0, 0
    for number in range(rounds + 1):
        last = number == rounds
        launch = Round(playtest, assets, data, rng, os.path.join(folder, f"round{number}.log"))
        # Some kills land while the game is still loading what it saved; most in play, half of those on the first
        # write seen in flight.
        moment = 1.0 if last else rng.random()
        try:
            if moment < 0.2:
                launch.kill_after(rng.uniform(0, 1.0))
            launch.start()
            if 0.2 <= moment < 1.0:
                launch.kill_after(rng.uniform(0.2, 3.0), data if moment >= 0.6 else None)
            level = launch.command("board")["level"]
            for _ in range(50):
                if level is not None:
                    break
                launch.command("wait 0.1")
                level = launch.command("board")["level"]
            failures.check(level is not None and level >= reached,
                           f"round {number}: the game came back on level {level}, but level {reached - 1} was won")
            if last:
                launch.command("wait 1")  # the level takes touches a moment after it starts
                launch.command(QUICK_WIN)
                launch.command("wait 1")
                failures.check(launch.command("board")["state"] == "Win", "the last launch could not win a level")
            else:
                launch.play()
        except (PlaytestError, BrokenPipeError, ValueError) as error:
            if not launch.killed.is_set() or last:
                failures.check(False, f"round {number}: {error}")
        status = launch.end()
        if launch.won is not None:
            reached = max(reached, launch.won + 1)
        if last:
            failures.check(status == 0, f"the last launch ended with status {status}:\n{launch.tail()}")
        else:
            kills += status == -signal.SIGKILL
            failures.check(status in (0, -signal.SIGKILL), f"round {number} ended with status {status}")
        caught_writing += any(name.endswith(".writing") for name in os.listdir(data))
        for fault in unreadable_files(data):
            failures.check(False, f"after round {number}: {fault}")
        try:
            level = saved_level(data)
            failures.check(level >= reached, f"after round {number}: level {level} saved, {reached - 1} was won")
        except (OSError, ValueError, KeyError) as error:
            failures.check(False, f"after round {number}: no level saved: {error}")
        if failures.lines:
            failures.lines[-1] += f"\n  kept in {folder}"
            break
    else:
        shutil.rmtree(folder, ignore_errors=True)
    failures.finish(f"seed {seed}: {kills} kills over {rounds} rounds ({caught_writing} during a write) and "
                    f"{reached - FIRST_LEVEL} levels won; every file stayed readable, no level was lost, and the game "
                    f"started again each time")


if __name__ == "__main__":
    main()
