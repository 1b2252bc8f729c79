#!/usr/bin/env python3
"""A new player wins the first level in the game's real window, with real mouse events on an X server.

playtest, drawing nothing, first tells where the consent button and the board's cells stand at the window's size.
Then the real game opens on a virtual X server, and xdotool moves the pointer, clicks the consent away and drags the
red block up through its gate, as a player's mouse would, on the game's own clock. The saved level counter shows that
the level was won, and the game still closes cleanly.

Usage: xvfb-run -a window_play.py PLAYTEST TINTGATE REPOSITORY
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time

from playtest_board import Failures, Homography, Level, send, wait_for_loading_screen

SIZE = (450, 800)
SAVE_FILE = "Game Local Data.json"


def layout(playtest, repository, data):
    """The centre of the consent button and the mapping of level 1's cells to window pixels, from playtest."""
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    process = subprocess.Popen([playtest, "--data", data, "--size", f"{SIZE[0]}x{SIZE[1]}"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def command(line):
        return send(process, line, lambda: "")

    command("until PrivacyConsent/btnContinue")
    button = next(b for b in command("ui")["buttons"] if b["name"] == "PrivacyConsent/btnContinue")
    x, y, w, h = button["rect"]
    command("tap PrivacyConsent/btnContinue")
    wait_for_loading_screen(command)
    for _ in range(100):
        board = command("board")
        if board["level"] == 1 and board["state"] == "Playing":
            break
        command("wait 0.1")
    process.stdin.close()
    process.wait(timeout=60)
    level = Level.load(os.path.join(repository, "assets", "Levels", "001.json"))
    return (x + w / 2, y + h / 2), Homography(board["pixels"], level.columns, level.rows)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout.strip()


def saved_level(data):
    try:
        with open(os.path.join(data, SAVE_FILE)) as file:
            return int(json.loads(json.load(file)["Current Level"]))
    except (OSError, KeyError, ValueError):
        return None


def main():
    playtest, tintgate, repository = sys.argv[1:4]
    failures = Failures()
    with tempfile.TemporaryDirectory() as folder:
        consent, cells = layout(playtest, repository, os.path.join(folder, "layout"))

        data = os.path.join(folder, "player")
        log_path = os.path.join(folder, "log")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        with open(log_path, "w") as log:
            game = subprocess.Popen([tintgate, "--data", data, "--size", f"{SIZE[0]}x{SIZE[1]}"], stderr=log, env=env)
        try:
            window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Tintgate$").split()[0]

            def point(x, y):
                xdotool("mousemove", "--window", window, round(x), round(y))

            # The consent stands over the loading screen until it is answered.
            time.sleep(3)
            point(*consent)
            xdotool("click", "1")
            # The loading screen runs on the real clock and takes every touch while it stands; the game logs its end.
            for _ in range(600):
                with open(log_path) as log:
                    if "OnLoadTransitionComplete" in log.read():
                        break
                time.sleep(0.1)
            time.sleep(1.5)

            # Level 1's red block stands on cells (1,2) and (1,3); its gate is above column 1.
            start, end = cells.pixel(1, 3), cells.pixel(1, 1)
            point(*start)
            xdotool("mousedown", "1")
            for step in range(1, 13):
                t = step / 12
                point(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
                time.sleep(0.03)
            xdotool("mouseup", "1")
            for _ in range(50):
                if saved_level(data) == 2:
                    break
                time.sleep(0.1)
            failures.check(saved_level(data) == 2, f"the level counter reads {saved_level(data)}, not 2")
            failures.check(game.poll() is None, "the game stopped by itself")
        finally:
            if game.poll() is None:
                game.send_signal(signal.SIGTERM)
            code = game.wait(timeout=30)
        failures.check(code == 0, f"the game exited with {code}")
        if failures.lines:
            with open(log_path) as log:
                print(log.read()[-3000:])
    failures.finish("level 1 was won with the mouse in the real window")


if __name__ == "__main__":
    main()
