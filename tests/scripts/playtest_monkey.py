#!/usr/bin/env python3
"""A monkey plays the whole game from a fixed seed: it taps buttons and anywhere else, drags, uses two fingers,
waits, sends the app to the background, moves the wall clock both ways and relaunches, from a new player, a player
in the middle of the campaign and one on the gold season track.

Every command must succeed and every launch must end with status 0 (no handler failed, no crash; under the
sanitizers, no fault they catch). After each burst of actions the coins and lives the game shows are never negative,
and the screen always has a way on: some tappable button, or a board being played. A screen that has neither is
given a few seconds (an animation may be running) before it counts as a dead end. After each launch the save file
must hold no negative coins or lives.

Usage: playtest_monkey.py PLAYTEST [--seed N] [--actions N] [--profiles new,mid,gold]
  --actions is the number of actions for each profile.
"""

import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from playtest_board import Failures, PlaytestError, run_all, send

SEED = 20270310
ACTIONS = 1000
WIDTH, HEIGHT = 540, 960
BURST = 25
# A screen with no way on may be a fly-in or a fade: it must offer one within this time.
DEAD_END_SECONDS = 6
SAVE_FILE = "Game Local Data.json"
PREFS_FILE = "preferences.json"


def profile_files(name):
    """The save and preferences a profile starts from; a new player starts from an empty data folder."""
    if name == "new":
        return None, None
    resources = {"CoinQuantity": 2500.0, "BoosterQuantities": [3] * 6, "Lives": 5}
    save = {"Current Level": "37", "User Resources": json.dumps(resources),
            "USER_LIVES_DATA": json.dumps({"CurrentLives": 3, "LastReplenishTime": "2027-03-10T08:40:00.0000000"})}
    prefs = {"GameRated": 1}
    if name == "gold":
        save["Current Level"] = "64"
        prefs["GoldSeasonPassActivated"] = 1
    return save, prefs


class Monkey:
    def __init__(self, playtest, profile, seed, actions):
        self.playtest, self.profile, self.actions = playtest, profile, actions
        self.rng = random.Random(f"{seed}-{profile}")
        self.folder = tempfile.mkdtemp(prefix=f"tintgate-monkey-{profile}-")
        self.data = os.path.join(self.folder, "data")
        os.makedirs(self.data)
        save, prefs = profile_files(profile)
        if save:
            with open(os.path.join(self.data, SAVE_FILE), "w") as file:
                json.dump(save, file)
            with open(os.path.join(self.data, PREFS_FILE), "w") as file:
                json.dump(prefs, file)
        self.process = None
        self.log_path = os.path.join(self.folder, "log")
        self.log = open(self.log_path, "w")
        self.faults = []
        self.recent = []  # the last actions, to report a fault with what led to it
        self.launches = 0
        self.views = set()  # every view seen at the end of a burst, to show how far the monkey went
        self.levels = set()
        self.done = 0

    # -- the process --

    def launch(self):
        self.launches += 1
        self.log.write(f"\n--- launch {self.launches}\n")
        self.log.flush()
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        seed = self.rng.randrange(1 << 30)
        self.process = subprocess.Popen([self.playtest, "--data", self.data, "--seed", str(seed)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True,
                                        env=env)
        # What the launch opens on (the loading screen, the privacy question) is the monkey's to get through.
        self.command("wait 0.5")

    def quit(self):
        """Ends the launch as a player closes the app; it must end cleanly and leave sound counts on disk."""
        self.process.stdin.close()
        status = self.process.wait(timeout=120)
        self.process = None
        if status != 0:
            raise PlaytestError(f"launch {self.launches} ended with status {status}:\n{self.log_tail()}")
        self.check_save()

    def command(self, line):
        self.recent = (self.recent + [line])[-12:]
        return send(self.process, line, self.log_tail)

    def log_tail(self, lines=20):
        self.log.flush()
        with open(self.log_path, errors="replace") as file:
            return "".join(file.readlines()[-lines:])

    # -- checks --

    def fault(self, message):
        self.faults.append(f"{self.profile}, action {self.done}, launch {self.launches}: {message}\n"
                           f"  last commands: {' | '.join(self.recent)}")

    def check_save(self):
        path = os.path.join(self.data, SAVE_FILE)
        if not os.path.exists(path):
            return
        with open(path) as file:
            save = json.load(file)
        resources = json.loads(save.get("User Resources", "{}"))
        lives = json.loads(save.get("USER_LIVES_DATA", "{}"))
        for name, value in (("coins", resources.get("CoinQuantity", 0)), ("lives", resources.get("Lives", 0)),
                            ("current lives", lives.get("CurrentLives", 0))):
            if value < 0:
                self.fault(f"the save file holds {value} {name}")
        if any(n < 0 for n in resources.get("BoosterQuantities", [])):
            self.fault(f"the save file holds boosters {resources['BoosterQuantities']}")

    def check_screen(self):
        """The counters shown are never negative, and the screen has a way on."""
        for waited in range(DEAD_END_SECONDS * 2 + 1):
            ui = self.command("ui")
            self.views.update(ui["views"])
            for text in ui["texts"]:
                if ("Coin" in text["name"] or "Lives" in text["name"]) and text["text"].strip().startswith("-"):
                    self.fault(f'{text["name"]} shows "{text["text"]}"')
                    return
            if any(b["tappable"] for b in ui["buttons"]):
                return
            board = self.command("board")
            if board["level"] is not None:
                self.levels.add(board["level"])
            if board["state"] == "Playing":
                return
            self.command("wait 0.5")
        self.fault(f"no tappable button and no board for {DEAD_END_SECONDS} s; views {ui['views']}, "
                   f"buttons {[b['name'] for b in ui['buttons']]}")

    # -- actions --

    def point(self):
        return self.rng.uniform(0, WIDTH - 1), self.rng.uniform(0, HEIGHT - 1)

    def board_point(self):
        """A cell of the board when a level is being played (drags there move blocks), else anywhere."""
        board = self.command("board")
        if board["state"] == "Playing" and board["pixels"] and self.rng.random() < 0.8:
            x, y = self.rng.choice(board["pixels"])
            return x + self.rng.uniform(-20, 20), y + self.rng.uniform(-20, 20)
        return self.point()

    def tap_button(self):
        buttons = [b for b in self.command("ui")["buttons"] if b["tappable"]]
        if buttons:
            self.command(f"tap {self.rng.choice(buttons)['name']}")
            self.command(f"wait {self.rng.choice([0.05, 0.3, 1.0])}")

    def tap_anywhere(self):
        x, y = self.point()
        self.command(f"down {x:.1f} {y:.1f}")
        self.command(f"up")

    def stroke(self, finger, start, end, frames):
        for f in range(1, frames + 1):
            t = f / frames
            self.command(f"move {start[0] + (end[0] - start[0]) * t:.1f} {start[1] + (end[1] - start[1]) * t:.1f} "
                         f"{finger}")

    def drag(self):
        start = self.board_point()
        end = self.board_point() if self.rng.random() < 0.7 else self.point()
        self.command(f"down {start[0]:.1f} {start[1]:.1f}")
        self.stroke(0, start, end, self.rng.randint(1, 20))
        self.command(f"wait {self.rng.choice([0, 0.1, 0.3])}")
        self.command("up")
        self.command("wait 0.3")

    def two_fingers(self):
        a, b = self.board_point(), self.board_point()
        self.command(f"down {a[0]:.1f} {a[1]:.1f} 0")
        self.command(f"down {b[0]:.1f} {b[1]:.1f} 1")
        a2, b2 = self.board_point(), self.point()
        frames = self.rng.randint(2, 12)
        for f in range(1, frames + 1):
            t = f / frames
            self.command(f"move {a[0] + (a2[0] - a[0]) * t:.1f} {a[1] + (a2[1] - a[1]) * t:.1f} 0")
            self.command(f"move {b[0] + (b2[0] - b[0]) * t:.1f} {b[1] + (b2[1] - b[1]) * t:.1f} 1")
        # Either finger may lift first.
        for finger in self.rng.sample([0, 1], 2):
            self.command(f"up {finger}")
        self.command("wait 0.3")

    def wait(self):
        self.command(f"wait {self.rng.choice([0.2, 1, 3, 10])}")

    def background(self):
        self.command("pause")
        self.command(f"clock {self.rng.choice([5, 120, 3600])}")
        self.command("resume")
        self.command("wait 0.5")

    def clock(self):
        # Mostly forwards (lives refill, days and seasons pass), sometimes back.
        seconds = self.rng.choice([60, 1800, 86400, 86400 * 3, 86400 * 40, -60, -3600, -86400 * 2])
        self.command(f"clock {seconds}")
        self.command("wait 0.5")

    def relaunch(self):
        self.quit()
        self.launch()

    def act(self):
        action = self.rng.choices(
            [self.tap_button, self.tap_anywhere, self.drag, self.two_fingers, self.wait, self.background, self.clock,
             self.relaunch],
            weights=[40, 10, 25, 6, 6, 4, 3, 0.6])[0]
        action()

    def run(self):
        try:
            self.launch()
            while self.done < self.actions and not self.faults:
                for _ in range(min(BURST, self.actions - self.done)):
                    self.act()
                    self.done += 1
                self.check_screen()
            self.quit()
        except (PlaytestError, BrokenPipeError, json.JSONDecodeError, subprocess.TimeoutExpired) as error:
            self.fault(str(error))
            if self.process and self.process.poll() is None:
                self.process.kill()
                self.process.wait()
        self.log.close()
        if not self.faults:
            shutil.rmtree(self.folder, ignore_errors=True)
        else:
            self.faults[-1] += f"\n  data and log kept in {self.folder}"
        return self


def option(name, default):
    return sys.argv[sys.argv.index(name) + 1] if name in sys.argv else default


def main():
    playtest = sys.argv[1]
    seed, actions = int(option("--seed", SEED)), int(option("--actions", ACTIONS))
    profiles = option("--profiles", "new,mid,gold").split(",")
    began = time.monotonic()
    monkeys = run_all(profiles, lambda p: Monkey(playtest, p, seed, actions).run(), jobs=len(profiles))
    failures = Failures()
    for monkey in monkeys:
        for fault in monkey.faults:
            failures.check(False, fault)
        # A monkey that stopped early proves nothing.
        failures.check(monkey.faults or monkey.done == actions, f"{monkey.profile}: only {monkey.done} actions")
    launches = sum(m.launches for m in monkeys)
    for monkey in monkeys:
        print(f"{monkey.profile}: {monkey.done} actions, {monkey.launches} launches, levels {sorted(monkey.levels)}, "
              f"views {' '.join(sorted(monkey.views))}")
    failures.finish(f"seed {seed}: {sum(m.done for m in monkeys)} actions over {len(profiles)} profiles and "
                    f"{launches} launches, no fault ({time.monotonic() - began:.1f} s)")


if __name__ == "__main__":
    main()
