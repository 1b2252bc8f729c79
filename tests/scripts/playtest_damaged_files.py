#!/usr/bin/env python3
"""With each player file in turn empty, cut short, filled with random bytes or holding extreme values, and with a
data folder that cannot be written, the game starts, ends cleanly and a level can be played.

The player files are those a real launch leaves in the data folder of a player well into the campaign. "Playable"
means: from the launch, tapping through the privacy question and the home screen's start, a level's board comes up
and takes a drag.

Usage: playtest_damaged_files.py PLAYTEST
"""

import json
import os
import random
import shutil
import sys
import tempfile

from playtest_board import Failures, PlaytestError, run_all, send

SAVE_FILE = "Game Local Data.json"
PREFS_FILE = "preferences.json"
SEED = 31337
# Buttons that lead from a launch towards a level, first found first tapped.
FORWARD = ["PrivacyConsent/btnContinue", "Loadout/PlayButton", "MainMenu/StartButton"]


class Launch:
    def __init__(self, playtest, data, log_path):
        import subprocess
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.process = subprocess.Popen([playtest, "--data", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, env=env)

    def command(self, line):
        return send(self.process, line, self.tail)

    def tail(self, lines=15):
        self.log.flush()
        with open(self.log_path, errors="replace") as file:
            return "".join(file.readlines()[-lines:])

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        status = self.process.wait(timeout=120)
        self.log.close()
        return status


def play_to_a_board(launch, rng):
    """Taps towards a level until its board is played; closes whatever else stands in the way."""
    for _ in range(120):
        board = launch.command("board")
        if board["state"] == "Playing" and board["pixels"]:
            launch.command("wait 1")
            x, y = board["pixels"][0]
            launch.command(f"down {x} {y}")
            launch.command(f"move {x + 60} {y}")
            launch.command("up")
            launch.command("wait 0.5")
            return launch.command("board")["state"] is not None
        tappable = {b["name"] for b in launch.command("ui")["buttons"] if b["tappable"]}
        forward = [name for name in FORWARD if name in tappable]
        closes = sorted(name for name in tappable if "close" in name.lower() or "continue" in name.lower())
        if forward or closes:
            launch.command(f"tap {(forward or closes)[0]}")
        elif tappable and rng.random() < 0.3:
            launch.command(f"tap {rng.choice(sorted(tappable))}")
        launch.command("wait 0.5")
    ui = launch.command("ui")
    raise PlaytestError(f"no board after two minutes of taps; views {ui['views']}, tappable "
                        f"{[b['name'] for b in ui['buttons'] if b['tappable']]}")


def fresh_data(playtest, folder):
    """A data folder as a launch leaves it for a player at level 37 with coins, a streak and boosters."""
    data = os.path.join(folder, "data")
    os.makedirs(data)
    resources = {"CoinQuantity": 900.0, "BoosterQuantities": [2] * 6, "Lives": 5}
    with open(os.path.join(data, SAVE_FILE), "w") as file:
        json.dump({"Current Level": "37", "User Resources": json.dumps(resources)}, file)
    launch = Launch(playtest, data, os.path.join(folder, "first.log"))
    try:
        play_to_a_board(launch, random.Random(SEED))
    finally:
        launch.close()
    return data


def extreme(name, text):
    """The file with its values pushed to the edges: levels far below and above the campaign, a long streak, huge and
    negative counts."""
    try:
        record = json.loads(text)
    except ValueError:
        record = {}
    if name == SAVE_FILE:
        return [dict(record, **{"Current Level": "-5"}),
                dict(record, **{"Current Level": "2000000000", "Streak": 99,
                                "User Resources": json.dumps({"CoinQuantity": 1e300, "BoosterQuantities": [-3] * 6,
                                                              "Lives": -7}),
                                "USER_LIVES_DATA": json.dumps({"CurrentLives": 2000000000,
                                                               "LastReplenishTime": "9999-12-31T23:59:59"})}),
                # The ends of a 32-bit count, where one more level would overflow.
                dict(record, **{"Current Level": "2147483647", "NUM_LEVEL_LOOP": "-2147483648",
                                "LAST_LEVEL_BEFORE_LOOP": "2147483647"})]
    if name == PREFS_FILE:
        pushed = {key: (2000000000 if isinstance(value, int) else -5.0 if isinstance(value, float) else "\u0000")
                  for key, value in record.items()}
        return [dict(pushed, Streak=99, NewStreak=99, GameRated=1)]
    return []


def cases(data):
    rng = random.Random(SEED)
    for name in sorted(os.listdir(data)):
        with open(os.path.join(data, name), "rb") as file:
            raw = file.read()
        yield f"{name} empty", name, b""
        yield f"{name} cut short", name, raw[: len(raw) // 2]
        yield f"{name} random bytes", name, bytes(rng.randrange(256) for _ in range(4096))
        for number, record in enumerate(extreme(name, raw.decode(errors="replace"))):
            yield f"{name} extreme values {number + 1}", name, json.dumps(record).encode()


def run_case(playtest, template, case):
    title, name, content = case
    folder = tempfile.mkdtemp(prefix="tintgate-damaged-")
    data = os.path.join(folder, "data")
    shutil.copytree(template, data)
    if name is None:
        # A data folder that cannot be written. The superuser writes through any mode, so for it the folder lies
        # under a plain file, where nothing can be made.
        if os.geteuid() == 0:
            blocker = os.path.join(folder, "blocker")
            open(blocker, "w").close()
            data = os.path.join(blocker, "data")
        else:
            for entry in os.listdir(data):
                os.chmod(os.path.join(data, entry), 0o444)
            os.chmod(data, 0o555)
    else:
        with open(os.path.join(data, name), "wb") as file:
            file.write(content)
    faults = []
    for number in (1, 2):  # the damaged launch, and the one after it, which reads what the first one left
        launch = Launch(playtest, data, os.path.join(folder, f"launch{number}.log"))
        try:
            if not play_to_a_board(launch, random.Random(SEED + number)):
                faults.append(f"{title}, launch {number}: no level could be played:\n{launch.tail()}")
        except PlaytestError as error:
            faults.append(f"{title}, launch {number}: {error}")
        status = launch.close()
        if status != 0:
            faults.append(f"{title}, launch {number}: ended with status {status}:\n{launch.tail()}")
        if faults:
            break
    if name is None and os.geteuid() != 0:
        os.chmod(data, 0o755)
    if faults:
        faults[-1] += f"\n  kept in {folder}"
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return faults


def main():
    playtest = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="tintgate-damaged-template-")
    template = fresh_data(playtest, folder)
    all_cases = list(cases(template)) + [("a data folder that cannot be written", None, None)]
    failures = Failures()
    for faults in run_all(all_cases, lambda case: run_case(playtest, template, case), jobs=3):
        for fault in faults:
            failures.check(False, fault)
    shutil.rmtree(folder, ignore_errors=True)
    failures.finish(f"{len(all_cases)} damaged data folders: each launch started, played a level and ended cleanly")


if __name__ == "__main__":
    main()
