"""A contact sheet of the campaign: every level shot in playtest at the phone's 540x960, untouched, its panel already
read, and the shots laid out in a numbered grid with ImageMagick's montage."""

import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

SIZE = "540x960"
# Long enough for the level to come up and its blocks to grow in.
SETTLE_SECONDS = 4


def shoot(playtest, number, folder):
    data = os.path.join(folder, f"data-{number}")
    os.makedirs(data)
    with open(os.path.join(data, "Game Local Data.json"), "w") as file:
        json.dump({"Current Level": str(number)}, file)
    with open(os.path.join(data, "preferences.json"), "w") as file:
        json.dump({"GameRated": 1, f"Level {number}SpecialLevelTutorial": 1}, file)
    shot = os.path.join(folder, f"{number:03}.png")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    commands = f"wait {SETTLE_SECONDS}\nshot {shot}\n"
    subprocess.run([playtest, "--data", data, "--scene", "Game", "--size", SIZE], input=commands, text=True,
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    return shot if os.path.exists(shot) else None


def make(playtest, repository, out, numbers, columns):
    if not shutil.which("montage"):
        print("the sheet needs ImageMagick's montage (apt-get install imagemagick)")
        return 1
    folder = tempfile.mkdtemp(prefix="level-sheet-")
    try:
        with ThreadPoolExecutor(max_workers=4) as pool:
            shots = list(pool.map(lambda n: shoot(playtest, n, folder), numbers))
        missing = [n for n, s in zip(numbers, shots) if s is None]
        if missing:
            print(f"no shot of levels {missing}")
        args = ["montage"]
        for n, s in zip(numbers, shots):
            if s:
                args += ["-label", f"{n}", s]
        args += ["-tile", f"{columns}x", "-geometry", "216x384+4+4", "-pointsize", "20", out]
        subprocess.run(args, check=True)
        print(f"{out}: {len(numbers) - len(missing)} levels")
        return 1 if missing else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)
