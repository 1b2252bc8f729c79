"""Drives playtest on one level through touches and reads the board back, for the board tests beside this file.

A Game starts playtest on the level scene alone, with the level given as a file (or a shipped one), and talks to it
one command at a time. Touches are aimed at cells, whole or fractional, through the board's own pixel grid: the board
lies flat, so one plane-to-screen mapping, fitted to the pixels of its cells, places any point on or off the board.
"""

import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

# playtest steps a fixed 1/60 s.
FRAME = 1 / 60
# The level scene enables touches a moment after it starts the level.
INPUT_DELAY = 0.5


class PlaytestError(Exception):
    pass


def send(process, line, log_tail):
    """Sends one command to a running playtest and returns its reply; raises PlaytestError, with the log's tail from
    `log_tail()`, when the command fails or playtest has ended."""
    process.stdin.write(line + "\n")
    process.stdin.flush()
    reply = process.stdout.readline()
    if not reply:
        raise PlaytestError(f"playtest ended at \"{line}\":\n{log_tail()}")
    reply = json.loads(reply)
    if not reply["ok"]:
        raise PlaytestError(f"\"{line}\" failed: {reply['error']}\n{log_tail()}")
    return reply


def wait_for_loading_screen(command, seconds=30):
    """Steps until the loading screen has gone, as a player waits for it before touching what opened under it (it
    takes every touch while it stands). `command` sends one playtest line and returns its reply."""
    for _ in range(round(seconds / 0.1)):
        if not any(t["name"].startswith("GameLoading/") for t in command("ui")["texts"]):
            return
        command("wait 0.1")
    raise PlaytestError(f"the loading screen still stands after {seconds} s")


def run_lines(args, before, after, timeout=240):
    """One launch of playtest `args` to its end: the `before` lines, a wait until the loading screen has gone, then
    the `after` lines; the game quits when they run out. Returns the replies to the given lines (a reply that did
    not come is missing), the exit status and the log."""
    with tempfile.TemporaryFile("w+") as log:
        process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

        def command(line):
            process.stdin.write(line + "\n")
            process.stdin.flush()
            reply = process.stdout.readline()
            return json.loads(reply) if reply.startswith("{") else None

        try:
            replies = [command(line) for line in before]
            if all(replies) and all(r["ok"] for r in replies):
                def checked(line):
                    reply = command(line)
                    if not reply or not reply["ok"]:
                        raise PlaytestError(f"\"{line}\" failed: {reply}")
                    return reply
                wait_for_loading_screen(checked)
            replies += [command(line) for line in after]
        except (BrokenPipeError, PlaytestError) as error:
            log.write(f"\n{error}\n")
        try:
            process.stdin.close()
        except BrokenPipeError:
            pass
        process.wait(timeout=timeout)
        log.seek(0)
        return [r for r in replies if r], process.returncode, log.read()


class Failures:
    """Collects failed checks, so that one run reports every case that went wrong."""

    def __init__(self):
        self.lines = []

    def check(self, condition, message):
        if not condition:
            self.lines.append(message)
        return condition

    def finish(self, passed_message):
        if self.lines:
            print("\n".join(self.lines))
            print(f"{len(self.lines)} failed")
            raise SystemExit(1)
        print(passed_message)


class Level:
    """A level file's floor, blocks and gates, as the level format writes them."""

    def __init__(self, data):
        self.data = data
        self.floor = data["floor"]
        self.rows = len(self.floor)
        self.columns = len(self.floor[0])

    @staticmethod
    def load(path):
        with open(path) as file:
            return Level(json.load(file))

    def is_tile(self, cell):
        c, r = cell
        return 0 <= r < self.rows and 0 <= c < self.columns and self.floor[r][c] == "#"


class Homography:
    """The mapping of the board's plane to the screen, fitted by least squares to the centres of its cells."""

    def __init__(self, pixels, columns, rows):
        matrix = [[0.0] * 8 for _ in range(8)]
        vector = [0.0] * 8
        for r in range(rows):
            for c in range(columns):
                u, v = pixels[r * columns + c]
                for row, target in (([c, r, 1, 0, 0, 0, -c * u, -r * u], u), ([0, 0, 0, c, r, 1, -c * v, -r * v], v)):
                    for i in range(8):
                        vector[i] += row[i] * target
                        for j in range(8):
                            matrix[i][j] += row[i] * row[j]
        self.h = _solve(matrix, vector) + [1.0]

    def pixel(self, column, row):
        h = self.h
        w = h[6] * column + h[7] * row + h[8]
        return (h[0] * column + h[1] * row + h[2]) / w, (h[3] * column + h[4] * row + h[5]) / w


def _solve(matrix, vector):
    n = len(vector)
    a = [matrix[i][:] + [vector[i]] for i in range(n)]
    for k in range(n):
        pivot = max(range(k, n), key=lambda i: abs(a[i][k]))
        a[k], a[pivot] = a[pivot], a[k]
        for i in range(k + 1, n):
            f = a[i][k] / a[k][k]
            for j in range(k, n + 1):
                a[i][j] -= f * a[k][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (a[i][n] - sum(a[i][j] * x[j] for j in range(i + 1, n))) / a[i][i]
    return x


def corner(block):
    """A block's footprint's top-left corner, in fractional cells: where it stands, off the grid or on it."""
    cells = block["cells"]
    return min(c for c, _ in cells) + block["offset"][0], min(r for _, r in cells) + block["offset"][1]


def describe(board):
    """The blocks of a board reply, one short line each, for failure messages."""
    parts = []
    for b in board["blocks"]:
        cells = " ".join(f"{c},{r}" for c, r in b["cells"])
        parts.append(f'{b["colour"]} [{cells}] offset {b["offset"]}' + (" leaving" if b["leaving"] else ""))
    return f'state {board["state"]}; ' + ("; ".join(parts) if parts else "no blocks")


class Game:
    """One playtest run on level `number`, read from `level`; the game is given that file through --assets unless
    `shipped` says it plays the shipped one. `save` adds members to the save file (values as the file holds them),
    `preferences` adds to the preferences file (which starts with the game rated and the level's panel read), `size` draws every frame at that window size, for shots, `files` adds
    other files (by path under the assets, as text) and `scene` None starts the whole game, not the level alone."""

    def __init__(self, playtest, level, number=1, shipped=False, save=None, preferences=None, size=None, files=None,
                 scene="Game"):
        self.folder = tempfile.mkdtemp(prefix="tintgate-board-")
        data = os.path.join(self.folder, "data")
        os.makedirs(data)
        with open(os.path.join(data, "Game Local Data.json"), "w") as file:
            json.dump({"Current Level": str(number), **(save or {})}, file)
        # A player who has rated the game and read the level's panel: nothing stands over the board unless asked.
        with open(os.path.join(data, "preferences.json"), "w") as file:
            json.dump({"GameRated": 1, f"Level {number}SpecialLevelTutorial": 1, **(preferences or {})}, file)
        args = [playtest, "--data", data] + (["--scene", scene] if scene else [])
        args += ["--size", size, "--draw"] if size else []
        if not shipped:
            assets = os.path.join(self.folder, "assets")
            os.makedirs(os.path.join(assets, "Levels"))
            with open(os.path.join(assets, "Levels", f"{number:03}.json"), "w") as file:
                json.dump(level.data, file)
            for path, text in (files or {}).items():
                os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
                with open(os.path.join(assets, path), "w") as file:
                    file.write(text)
            args += ["--assets", assets]
        self.level = level
        self.whole_game = scene is None
        self.log_path = os.path.join(self.folder, "log")
        self._log = open(self.log_path, "w")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        env.pop("DISPLAY", None)
        self._process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log,
                                         text=True, env=env)
        self.map = None
        self._start()

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        self.close(check=kind is None)

    def command(self, line):
        return send(self._process, line, self.log_tail)

    def log_tail(self, lines=15):
        self._log.flush()
        with open(self.log_path) as file:
            return "".join(file.readlines()[-lines:])

    def _start(self):
        if self.whole_game:
            wait_for_loading_screen(self.command)
        for _ in range(50):
            board = self.command("board")
            if board["level"] is not None and board["state"] == "Playing":
                break
            self.wait(0.1)
        else:
            raise PlaytestError(f"no level came up:\n{self.log_tail()}")
        self.wait(INPUT_DELAY)
        self.map = Homography(board["pixels"], self.level.columns, self.level.rows)

    def board(self):
        return self.command("board")

    def wait(self, seconds):
        return self.command(f"wait {seconds:.6f}")

    def frames(self, count):
        """Exactly `count` frames: playtest rounds a wait up to whole frames."""
        if count > 0:
            self.wait((count - 0.5) * FRAME)

    def _pixel(self, cell):
        x, y = self.map.pixel(*cell)
        return f"{x:.2f} {y:.2f}"

    def down(self, cell):
        return self.command(f"down {self._pixel(cell)}")

    def move(self, cell):
        return self.command(f"move {self._pixel(cell)}")

    def up(self):
        return self.command("up")

    def slide(self, start, end, frames):
        """Moves a held finger in a straight line to `end`, one step a frame."""
        for f in range(1, frames + 1):
            t = f / frames
            self.move((start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))

    def gesture(self, path, seconds_per_cell=0.1, rest=0.1):
        """A finger down on the first point, straight lines through the others, a rest, and up; returns the board
        read just before the finger lifts."""
        self.down(path[0])
        for a, b in zip(path, path[1:]):
            length = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
            self.slide(a, b, max(1, round(length * seconds_per_cell / FRAME)))
        self.wait(rest)
        held = self.board()
        self.up()
        return held

    def close(self, check=True):
        if self._process.poll() is None:
            self._process.stdin.close()
            self._process.wait(timeout=60)
        failed = check and self._process.returncode != 0
        tail = self.log_tail() if failed else ""
        self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        if failed:
            raise PlaytestError(f"playtest exited with {self._process.returncode}:\n{tail}")


def run_all(cases, run, jobs=4):
    """Runs `run(case)` over the cases on a few playtest processes at once; returns the results in order."""
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(run, cases))
