#!/usr/bin/env python3
"""The screw puzzle played through touches in playtest and read off its `board`.

solutions: every tests/screw-solutions/NNN.txt wins its shipped level from the untouched start (the six levels
           each have one).
loss:      screws of colours without a box fill the ports; the one that would need the last free port loses the
           level, and the retry starts it afresh.
wiggle:    a screw under the rocket's porthole ring wiggles in place and can be tapped again; it goes once the ring
           is gone.
boosters:  the port boosters (a port more, clear, shake), the hammer on a part and the box unlock each do their work.
resume:    a level quit half-way comes back as it was, after a relaunch, and is won.
damaged:   a progress record that cannot be read starts the level afresh.

With --record N it plays level N greedily and writes its solution. With a shots folder, it saves pictures.

Usage: playtest_screws.py PLAYTEST REPOSITORY [SHOTS_DIR] [--record N]
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from playtest_board import Failures, PlaytestError, run_all

# A tap takes two frames; after it the screw is on its way or wiggling.
TAP_SETTLE = 0.1
# Long enough for a screw to fly into its slot and for a full box to close and leave.
SETTLE = 4
# The level's record is saved every few seconds.
SAVE_INTERVAL = 3


class ScrewGame:
    """One playtest run of the screw puzzle on its shipped levels, starting on `level`. `data` keeps the player's
    folder (for a relaunch); `save` adds members to the save file; `size` draws every frame, for shots."""

    def __init__(self, playtest, level=1, data=None, save=None, size=None):
        self.own_folder = data is None
        self.data = data or tempfile.mkdtemp(prefix="tintgate-screws-")
        save_file = os.path.join(self.data, "Game Local Data.json")
        members = {}
        if os.path.exists(save_file):
            with open(save_file) as file:
                members = json.load(file)
        members.update({"Current Screw Level": str(level), **(save or {})})
        with open(save_file, "w") as file:
            json.dump(members, file)
        args = [playtest, "--data", self.data, "--scene", "ScrewPuzzle"] + (["--size", size, "--draw"] if size else [])
        self._log = tempfile.NamedTemporaryFile("w+", prefix="tintgate-screws-log-", delete=False)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        self._process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log,
                                         text=True, env=env)
        self.lines = []
        self.until_playing()

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        self.close(check=kind is None)

    def command(self, line, record=True):
        if record:
            self.lines.append(line)
        self._process.stdin.write(line + "\n")
        self._process.stdin.flush()
        reply = self._process.stdout.readline()
        if not reply:
            raise PlaytestError(f"playtest ended at \"{line}\":\n{self.log_tail()}")
        reply = json.loads(reply)
        if not reply["ok"]:
            raise PlaytestError(f"\"{line}\" failed: {reply['error']}\n{self.log_tail()}")
        return reply

    def log_tail(self, lines=15):
        self._log.flush()
        with open(self._log.name) as file:
            return "".join(file.readlines()[-lines:])

    def board(self):
        return self.command("board", record=False)

    def wait(self, seconds):
        return self.command(f"wait {seconds:g}")

    def until_playing(self, seconds=10):
        for _ in range(int(seconds / 0.1)):
            if self.board()["state"] == "Playing":
                return
            self.command("wait 0.1", record=False)
        raise PlaytestError(f"the level is not playing after {seconds} s:\n{self.log_tail()}")

    def screws(self):
        return {s["id"]: s for s in self.board()["screws"]}

    def tap(self, screw_id):
        """Taps a screw and says what it did: "Moving" (it left), "Wiggling" (something stood in its way) or its
        state unchanged (a part hid it from the finger)."""
        self.command(f"screw {screw_id}")
        self.wait(TAP_SETTLE)
        return self.screws()[screw_id]["state"]

    def button(self, name):
        return self.command(f"tap ScrewPuzzle/{name}")

    def shot(self, shots, name):
        if shots:
            self.command(f"shot {os.path.join(shots, name)}", record=False)

    def close(self, check=True):
        if self._process.poll() is None:
            self._process.stdin.close()
            self._process.wait(timeout=60)
        failed = check and self._process.returncode != 0
        tail = self.log_tail() if failed else ""
        self._log.close()
        os.unlink(self._log.name)
        if self.own_folder:
            shutil.rmtree(self.data, ignore_errors=True)
        if failed:
            raise PlaytestError(f"playtest exited with {self._process.returncode}:\n{tail}")


def describe(board):
    screws = " ".join(f'{s["id"]}:{s["colour"][0]}{s["state"][:3]}' for s in board["screws"])
    boxes = " ".join("-" if b is None else ("locked" if b["locked"] else f'{b["colour"]}{b["filled"]}')
                     for b in board["boxes"])
    ports = [p["screw"] for p in board["ports"]]
    return f'state {board["state"]}; boxes {boxes}; ports {ports}; screws {screws}'


def greedy_step(game):
    """Takes one screw out, the way a careful player would: one that has room in an open box of its colour, else,
    while three ports are free, one of the colour with most screws left. Returns its id, or None."""
    board = game.board()
    room = {}
    for box in board["boxes"]:
        if box and not box["locked"]:
            room[box["colour"]] = room.get(box["colour"], 0) + 3 - box["filled"]
    left = {}
    for s in board["screws"]:
        if s["state"] == "InModel":
            left[s["colour"]] = left.get(s["colour"], 0) + 1
    free_ports = sum(1 for p in board["ports"] if p["screw"] is None)
    candidates = [s for s in board["screws"] if s["state"] == "InModel" and room.get(s["colour"], 0) > 0]
    if free_ports >= 3:
        candidates += sorted((s for s in board["screws"] if s["state"] == "InModel" and s not in candidates),
                             key=lambda s: -left[s["colour"]])
    for s in candidates:
        if game.tap(s["id"]) == "Moving":
            return s["id"]
    return None


def play_greedily(game, limit=120):
    for _ in range(limit):
        state = game.board()["state"]
        if state != "Playing":
            break
        if greedy_step(game) is None:
            game.wait(1)
        else:
            game.wait(0.5)
    game.wait(SETTLE)
    return game.board()


def solution_lines(path):
    with open(path) as file:
        return [line.strip() for line in file if line.strip() and not line.lstrip().startswith("#")]


def finished(board):
    return board["state"] == "Win" and all(s["state"] in ("Gone", "InBox", "InPort") for s in board["screws"])


# Scenarios -----------------------------------------------------------------------------------------------------------

def filled_ports(board):
    return sum(1 for p in board["ports"] if p["screw"] is not None)


def open_colours(board):
    return {b["colour"] for b in board["boxes"] if b and not b["locked"]}


def solution_cases(repository):
    folder = os.path.join(repository, "tests", "screw-solutions")
    return [os.path.join(folder, p) for p in sorted(os.listdir(folder)) if p.endswith(".txt")]


def solution(path, playtest, shots):
    """The level of the solution at `path` (its number is its name), won by it from the untouched start."""
    number = int(os.path.basename(path)[:3])
    with ScrewGame(playtest, number, size="540x960" if shots else None) as game:
        if any(s["state"] not in ("InModel", "Locked") for s in game.board()["screws"]):
            return [f"level {number} did not start untouched"]
        game.shot(shots, f"level-{number}.png")
        for index, line in enumerate(solution_lines(path)):
            game.command(line)
            if index == 4:
                game.shot(shots, f"level-{number}-playing.png")
        end = game.board()
        if not finished(end):
            return [f"level {number}: not won at the end: {describe(end)}"]
        game.shot(shots, f"level-{number}-won.png")
    return []


def loss(playtest, repository, shots):
    # The rocket: of its four colours with free screws two get boxes, and the other two fill the ports.
    with ScrewGame(playtest, 5, size="540x960" if shots else None) as game:
        board = game.board()
        boxless = [s for s in board["screws"] if s["state"] == "InModel" and s["colour"] not in open_colours(board)
                   and s["colour"] != "Green"]
        if len(boxless) < 5:
            return [f"loss: fewer than five screws without a box: {describe(board)}"]
        for s in boxless[:4]:
            if game.tap(s["id"]) != "Moving":
                return [f"loss: screw {s['id']} did not leave for a port: {describe(game.board())}"]
            game.wait(0.5)
        game.wait(SETTLE)
        board = game.board()
        faults = []
        if filled_ports(board) != 4 or board["state"] != "Playing":
            return [f"loss: four screws are not waiting in ports: {describe(board)}"]
        last = boxless[4]["id"]
        game.tap(last)
        game.wait(0.5)
        board = game.board()
        screws = {s["id"]: s for s in board["screws"]}
        if board["state"] != "Lose" or screws[last]["state"] != "InModel" or filled_ports(board) != 4:
            faults.append(f"loss: the screw that needed the last free port did not lose: {describe(board)}")
        game.shot(shots, "lost.png")
        names = {b["name"]: b["tappable"] for b in game.command("ui", record=False)["buttons"]}
        if not names.get("ScrewPuzzleLose/loseRetryButton"):
            return faults + ["loss: no retry on the loss"]
        game.command("tap ScrewPuzzleLose/loseRetryButton")
        game.until_playing()
        board = game.board()
        if filled_ports(board) or any(s["state"] != "InModel" for s in board["screws"]):
            faults.append(f"loss: the retry did not start afresh: {describe(board)}")
        return faults


def wiggle(playtest, repository, shots):
    # The rocket's hatch screws show through the porthole, whose tube crosses their way out.
    with ScrewGame(playtest, 5, size="540x960" if shots else None) as game:
        before = game.board()
        state = game.tap(5)
        game.wait(0.2)
        game.shot(shots, "wiggle.png")
        faults = []
        if state != "Wiggling":
            faults.append(f"wiggle: the blocked screw did not wiggle but is {state}")
        game.wait(1)
        after = game.board()
        if {s["id"]: s["state"] for s in after["screws"]}[5] != "InModel" or filled_ports(after) != 0 or \
                after["boxes"] != before["boxes"]:
            faults.append(f"wiggle: the screw did not stay where it was, taking nothing: {describe(after)}")
        for _ in range(40):
            if game.screws()[5]["state"] != "InModel" or game.board()["state"] != "Playing":
                break
            if greedy_step(game) is None:
                game.wait(1)
            else:
                game.wait(0.5)
        if game.screws()[5]["state"] in ("InModel", "Wiggling"):
            faults.append(f"wiggle: the screw never came out: {describe(game.board())}")
        return faults


def boosters(playtest, repository, shots):
    faults = []
    with ScrewGame(playtest, 1) as game:
        game.button("addPortButton")
        game.wait(1)
        board = game.board()
        if len(board["ports"]) != 6 or abs(board["ports"][5]["scale"] - 1.15) > 1e-3:
            faults.append(f"boosters: no sixth port grew in: {board['ports']}")
        xs = [p["scale"] for p in board["ports"]]
        game.button("addPortButton")
        game.wait(1)
        if len(game.board()["ports"]) != 6:
            faults.append("boosters: a second port was added in one level")
        game.button("shakePortsButton")
        game.wait(0.1)
        if all(p["scale"] == x for p, x in zip(game.board()["ports"], xs)):
            faults.append("boosters: the ports did not shake")
        game.wait(1)
        if [p["scale"] for p in game.board()["ports"]] != xs:
            faults.append("boosters: the ports did not come back to their size")
        locked = [i for i, b in enumerate(game.board()["boxes"]) if b and b["locked"]]
        game.button("unlockButton")
        game.wait(1)
        box = game.board()["boxes"][locked[0]]
        if box is None or box["locked"]:
            faults.append(f"boosters: the unlock opened no box: {describe(game.board())}")
    with ScrewGame(playtest, 2) as game:
        board = game.board()
        boxless = [s for s in board["screws"] if s["state"] == "InModel" and s["colour"] not in open_colours(board)]
        for s in boxless[:2]:
            game.tap(s["id"])
            game.wait(0.5)
        game.wait(SETTLE)
        game.button("clearPortsButton")
        game.wait(1)
        board = game.board()
        states = {s["id"]: s["state"] for s in board["screws"]}
        if filled_ports(board) or any(states[s["id"]] != "Outside" for s in boxless[:2]):
            faults.append(f"boosters: clearing the ports did not send their screws outside: {describe(board)}")
        end = play_greedily(game)
        if not finished(end):
            faults.append(f"boosters: the cleared screws did not come back to win the level: {describe(end)}")
    with ScrewGame(playtest, 3, size="540x960" if shots else None) as game:
        # The hammer on the lower rail: its screws leave, it falls away, and the shelf's screws behind it are free.
        rail = game.screws()[2]["pixel"]
        game.button("hammerButton")
        game.wait(0.1)
        game.command(f"down {rail[0]} {rail[1]}")
        game.command("up")
        game.wait(1)
        game.shot(shots, "hammer.png")
        game.wait(2)
        states = {s["id"]: s["state"] for s in game.board()["screws"]}
        if any(states[i] in ("InModel", "Wiggling") for i in (1, 2, 3)):
            faults.append(f"boosters: the hammer left the rail's screws in: {describe(game.board())}")
        if game.tap(9) in ("InModel", "Wiggling"):
            faults.append(f"boosters: the shelf's screw behind the broken rail is not free: {describe(game.board())}")
    return faults


def resume(playtest, repository, shots):
    data = tempfile.mkdtemp(prefix="tintgate-screws-resume-")
    faults = []
    try:
        with ScrewGame(playtest, 3, data=data) as game:
            for _ in range(5):
                greedy_step(game)
                game.wait(0.5)
            game.wait(SETTLE)
            before = game.board()
        with open(os.path.join(data, "Game Local Data.json")) as file:
            if "Screws Data_3" not in json.load(file):
                faults.append("resume: nothing was saved")
        with ScrewGame(playtest, 3, data=data, size="540x960" if shots else None) as game:
            game.wait(SETTLE)
            game.shot(shots, "resumed.png")
            after = game.board()
            if [(s["id"], s["state"]) for s in after["screws"]] != [(s["id"], s["state"]) for s in before["screws"]]:
                faults.append(f"resume: the level did not come back as it was:\n  {describe(before)}\n  {describe(after)}")
            end = play_greedily(game)
            if not finished(end):
                faults.append(f"resume: the resumed level was not won: {describe(end)}")
        with open(os.path.join(data, "Game Local Data.json")) as file:
            record = json.loads(json.load(file).get("Screws Data_3", "null"))
            if record and record.get("ScrewsData") is not None:
                faults.append("resume: the won level's record is still there")
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return faults


def damaged(playtest, repository, shots):
    with ScrewGame(playtest, 1, save={"Screws Data_1": "{\"ScrewsData\": [{\"ScrewId\": "}) as game:
        board = game.board()
        faults = []
        locked = sum(1 for b in board["boxes"] if b and b["locked"])
        if locked != 2 or any(s["state"] != "InModel" for s in board["screws"]):
            faults.append(f"damaged: the level did not start afresh: {describe(board)}")
        end = play_greedily(game)
        if not finished(end):
            faults.append(f"damaged: the fresh level was not won: {describe(end)}")
        return faults


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    playtest, repository = args[0], args[1]
    shots = args[2] if len(args) > 2 else None
    if "--record" in sys.argv:
        number = int(sys.argv[sys.argv.index("--record") + 1])
        with ScrewGame(playtest, number) as game:
            end = play_greedily(game)
            if not finished(end):
                raise SystemExit(f"level {number} was not won: {describe(end)}")
            lines = game.lines
        path = os.path.join(repository, "tests", "screw-solutions", f"{number:03}.txt")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as file:
            file.write(f"# Level {number}, played by the greedy player of playtest_screws.py --record {number}\n")
            file.write("\n".join(lines) + "\n")
        print(f"{path}: {len(lines)} lines")
        return
    if shots:
        os.makedirs(shots, exist_ok=True)
    failures = Failures()
    solutions = solution_cases(repository)
    failures.check(len(solutions) >= 6, f"only {len(solutions)} solutions")
    cases = [lambda path=path: solution(path, playtest, shots) for path in solutions]
    cases += [lambda scenario=scenario: scenario(playtest, repository, shots)
              for scenario in (loss, wiggle, boosters, resume, damaged)]
    for faults in run_all(cases, lambda case: case(), jobs=3):
        for fault in faults:
            failures.check(False, fault)
    failures.finish("the screw puzzle plays through touches")


if __name__ == "__main__":
    main()
