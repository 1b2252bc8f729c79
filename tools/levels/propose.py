"""Candidate boards for a designer to choose from: a floor outline, blocks packed in pairs mirrored across the middle
(so that a board reads as laid out, not strewn), a gate for every colour and the elements asked for; each one solved
and measured, and only those kept that meet what was asked."""

import copy
import math
import random

from board import COLOURS, SIDES, Level
import measure

SHAPES = [
    [(0, 0), (1, 0)], [(0, 0), (0, 1)], [(0, 0), (1, 0), (2, 0)], [(0, 0), (0, 1), (0, 2)],
    [(0, 0), (1, 0), (0, 1), (1, 1)], [(0, 0), (0, 1), (1, 1)], [(0, 0), (1, 0), (0, 1)],
    [(0, 0), (1, 0), (1, 1)], [(1, 0), (0, 1), (1, 1)], [(0, 0), (1, 0), (2, 0), (1, 1)],
    [(0, 0), (1, 0), (0, 1), (1, 1), (0, 2), (1, 2)], [(0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1)],
    [(0, 0), (0, 1), (0, 2), (1, 2)], [(0, 0), (1, 0), (2, 0), (3, 0)], [(0, 0), (0, 1), (0, 2), (0, 3)],
    [(0, 0)],
]

# Candidates that take longer than this many states to solve are dropped: there are plenty more.
SEARCH_LIMIT = 6000

OUTLINES = ["plain", "notch", "hole", "neck", "bites", "steps"]


def make_floor(columns, rows, outline, rng):
    grid = [["#"] * columns for _ in range(rows)]

    def cut(c, r):
        if 0 <= r < rows and 0 <= c < columns:
            grid[r][c] = "."
            grid[r][columns - 1 - c] = "."

    if outline == "notch":
        depth = rng.choice([1, 2])
        for c in range(depth):
            cut(c, 0)
        if rng.random() < 0.5:
            cut(0, rows - 1)
    elif outline == "hole":
        r = rows // 2 - 1 + rng.choice([0, 1])
        for c in range((columns - 1) // 2, columns // 2 + 1):
            cut(c, r)
            if rng.random() < 0.5:
                cut(c, r + 1)
    elif outline == "neck":
        top = rows // 2 - 1
        for r in range(top, top + rng.choice([1, 2])):
            cut(0, r)
    elif outline == "bites":
        for c in range((columns - 1) // 2, columns // 2 + 1):
            cut(c, 0)
            cut(c, rows - 1)
    elif outline == "steps":
        cut(0, 0)
        cut(1, 0)
        cut(0, 1)
        cut(0, rows - 1)
    return ["".join(row) for row in grid]


def tiles_of(floor):
    return {(c, r) for r, row in enumerate(floor) for c, ch in enumerate(row) if ch == "#"}


def pack(floor, cover, rng, max_blocks):
    """Blocks in mirrored pairs until they cover `cover` of the floor."""
    tiles = tiles_of(floor)
    columns = len(floor[0])
    taken = set()
    blocks = []
    cells = sorted(c for c in tiles if c[0] <= (columns - 1) // 2)
    rng.shuffle(cells)
    for _ in range(3):
        for c, r in cells:
            if len(taken) >= cover * len(tiles) or len(blocks) >= max_blocks:
                break
            shape = rng.choice(SHAPES)
            placed = [(c + dc, r + dr) for dc, dr in shape]
            mirror = [(columns - 1 - pc, pr) for pc, pr in placed]
            if any(p not in tiles or p in taken for p in placed + mirror):
                continue
            if set(placed) & set(mirror):
                if set(placed) != set(mirror):
                    continue
                blocks.append(sorted(placed))
                taken.update(placed)
            else:
                if len(blocks) + 2 > max_blocks:
                    continue
                blocks.append(sorted(placed))
                blocks.append(sorted(mirror))
                taken.update(placed + mirror)
    return blocks, taken


def edge_runs(floor, side):
    """Cells of the floor with open space beyond them on `side`, in runs along the edge."""
    tiles = tiles_of(floor)
    dx, dy = SIDES[side]
    reach = max(len(floor), len(floor[0]))
    edge = sorted((c for c in tiles if all((c[0] + dx * k, c[1] + dy * k) not in tiles for k in range(1, reach + 1))),
                  key=lambda c: (c[1], c[0]) if side in ("Up", "Down") else (c[0], c[1]))
    return edge


def gate_cells(side, cell, span):
    c, r = cell
    return [(c + i, r) if side in ("Up", "Down") else (c, r + i) for i in range(span)]


def place_gate(floor, used, side, span, rng):
    edge = set(edge_runs(floor, side))
    starts = []
    for c, r in edge:
        cells = gate_cells(side, (c, r), span)
        if all(x in edge and (side, x) not in used for x in cells):
            starts.append((c, r))
    if not starts:
        return None
    start = rng.choice(sorted(starts))
    for x in gate_cells(side, start, span):
        used.add((side, x))
    return start


def across(cells, side):
    cs = [c for c, _ in cells]
    rs = [r for _, r in cells]
    return (max(cs) - min(cs) + 1) if side in ("Up", "Down") else (max(rs) - min(rs) + 1)


def build(columns, rows, count, colours, elements, rng, outline, cover):
    floor = make_floor(columns, rows, outline, rng)
    shapes, taken = pack(floor, cover, rng, count)
    if len(shapes) < 3:
        return None
    palette = COLOURS[:]
    rng.shuffle(palette)
    palette = palette[:colours]
    blocks = []
    for i, cells in enumerate(shapes):
        colour = palette[i % len(palette)] if i < len(palette) else rng.choice(palette)
        blocks.append({"colour": colour, "cells": [list(c) for c in cells]})
    rng.shuffle(blocks)
    gates, used = [], set()
    sides = ["Up", "Down", "Left", "Right"]
    for colour in sorted({b["colour"] for b in blocks}, key=palette.index):
        cells = [b["cells"] for b in blocks if b["colour"] == colour]
        for side in rng.sample(sides, 4):
            span = max(across(c, side) for c in cells)
            start = place_gate(floor, used, side, span, rng)
            if start:
                gates.append({"colour": colour, "side": side, "cell": list(start), "span": span})
                break
        else:
            return None
    data = {"seconds": 0, "floor": floor, "blocks": blocks, "gates": gates}
    empty = sorted(tiles_of(floor) - taken)
    for element in elements:
        if not add_element(data, element, rng, empty, used, palette):
            return None
    for g in data["gates"]:
        if g.get("span") == 1:
            del g["span"]
    return data


def touching(a, b):
    return any(abs(x[0] - y[0]) + abs(x[1] - y[1]) == 1 for x in a["cells"] for y in b["cells"])


def add_element(data, element, rng, empty, used, palette):
    blocks, gates = data["blocks"], data["gates"]
    plain = [i for i, b in enumerate(blocks) if len(b) == 2]
    if not plain:
        return False
    if element == "Arrow":
        # An arrow points along the way to its gate, or it could never leave.
        sides = {g["colour"]: g["side"] for g in gates}
        for i in rng.sample(plain, min(len(plain), rng.choice([1, 2, 3]))):
            side = sides.get(blocks[i]["colour"], "Up")
            blocks[i]["axis"] = "Vertical" if side in ("Up", "Down") else "Horizontal"
    elif element == "Double":
        i = rng.choice(plain)
        others = [g["colour"] for g in gates if g["colour"] != blocks[i]["colour"]
                  and g["span"] >= across(blocks[i]["cells"], g["side"])]
        if not others:
            return False
        blocks[i]["inner"] = rng.choice(others)
    elif element in ("Frozen", "Wooden"):
        key = element.lower()
        for i in rng.sample(plain, min(len(plain), rng.choice([1, 2]))):
            blocks[i][key] = rng.randint(1, min(4, len(blocks) - 1))
    elif element == "Locked":
        i, j = rng.sample(plain, 2)
        blocks[i]["locked"] = 1
        blocks[j]["keys"] = 1
    elif element == "Bomb":
        blocks[rng.choice(plain)]["bomb"] = 1
    elif element == "Star":
        i = rng.choice(plain)
        blocks[i]["star"] = True
        colour = blocks[i]["colour"]
        if sum(1 for b in blocks if b["colour"] == colour) == 1:
            for g in gates:
                if g["colour"] == colour:
                    g["star"] = True
        else:
            side = rng.choice(list(SIDES))
            span = across(blocks[i]["cells"], side)
            start = place_gate(data["floor"], used, side, span, rng)
            if not start:
                return False
            gates.append({"colour": colour, "side": side, "cell": list(start), "span": span, "star": True})
    elif element == "Glued":
        pairs = [(i, j) for i in plain for j in plain if i < j and touching(blocks[i], blocks[j])]
        if not pairs:
            return False
        data["groups"] = [list(rng.choice(pairs))]
    elif element == "Tied":
        i, j = rng.sample(plain, 2)
        colour = blocks[j]["colour"]
        blocks[i]["ropes"] = [colour]
        blocks[j]["scissors"] = {"colour": colour, "singleUse": False}
    elif element == "IceGate":
        rng.choice(gates)["ice"] = rng.randint(1, 3)
    elif element == "Obstacle":
        if not empty:
            return False
        cell = rng.choice(empty)
        data.setdefault("obstacles", []).append({"colour": rng.choice(palette), "cell": list(cell)})
        empty.remove(cell)
    elif element == "Shutter":
        counts = {}
        for g in gates:
            counts[g["colour"]] = counts.get(g["colour"], 0) + 1
        single = [g for g in gates if counts[g["colour"]] == 1 and not g.get("star")]
        for g in rng.sample(single, min(len(single), rng.choice([1, 2]))):
            g["shutter"] = rng.choice(["Open", "Closed"])
    elif element == "Barrier":
        g = rng.choice(gates)
        data.setdefault("barriers", []).append({"side": g["side"], "cell": list(g["cell"]), "span": g["span"]})
    elif element == "Jumper":
        data["jumper"] = rng.randrange(len(gates))
    elif element == "OneColour":
        if not empty:
            return False
        colour = rng.choice(palette)
        for cell in rng.sample(empty, min(len(empty), rng.choice([1, 2, 3]))):
            data.setdefault("oneColourTiles", []).append({"colour": colour, "cell": list(cell)})
            empty.remove(cell)
    return True


def round_up(value, step):
    return int(math.ceil(value / step) * step)


def strip(data, element):
    """The level without an element, to see whether the element changes the way to win."""
    plain = copy.deepcopy(data)
    fields = {"Arrow": "axis", "Double": "inner", "Frozen": "frozen", "Wooden": "wooden", "Bomb": "bomb",
              "Star": "star"}
    if element in fields:
        for b in plain["blocks"]:
            b.pop(fields[element], None)
        if element == "Star":
            for g in plain["gates"]:
                g.pop("star", None)
    elif element == "Locked":
        for b in plain["blocks"]:
            b.pop("locked", None)
            b.pop("keys", None)
    elif element == "Tied":
        for b in plain["blocks"]:
            b.pop("ropes", None)
            b.pop("scissors", None)
    elif element == "IceGate":
        for g in plain["gates"]:
            g.pop("ice", None)
    elif element == "Shutter":
        for g in plain["gates"]:
            g.pop("shutter", None)
    else:
        plain.pop({"Glued": "groups", "Obstacle": "obstacles", "Barrier": "barriers", "Jumper": "jumper",
                   "OneColour": "oneColourTiles"}[element], None)
    return plain


def replays(level, steps):
    """Whether another level's solution, move by move, also wins this one."""
    state = level.start()
    for before, piece, path, out in steps:
        for p, pa, o, nxt in level.moves(state):
            if p == piece and pa[-1] == path[-1] and (o is None) == (out is None) and (o is None or o[0] == out[0]):
                state = nxt
                break
        else:
            return False
    return all(s == 2 for s in state[1])


def finish(data, number, difficulty):
    """Solves a candidate, sets its time limit and fuses, and measures it; None when it cannot be won."""
    level = Level(data)
    steps = level.solve(limit=SEARCH_LIMIT)
    if steps is None:
        return None
    lines = measure.gestures(level, steps)
    factor = measure.EASY_TIME_FACTOR if difficulty == "Normal" else measure.TIME_FACTOR
    data["seconds"] = max(60, round_up(factor * measure.duration(lines) * 1.15, 10))
    for b, t in measure.bomb_times(level, steps, lines).items():
        data["blocks"][b]["bomb"] = max(30, round_up(measure.TIME_FACTOR * t * 1.25 + 10, 5))
    level = Level(data)
    found, m = measure.faults(level, number, difficulty, steps, lines, SEARCH_LIMIT)
    return level, steps, lines, found, m


def propose(number, difficulty, columns, rows, count, colours, elements, seed, tries, parking, cover, outline):
    rng = random.Random(seed)
    results = []
    rejected = {}
    for attempt in range(tries):
        shape = outline or rng.choice(OUTLINES)
        data = build(columns, rows, count, colours, elements, rng, shape, cover)
        if data is None:
            rejected["no board"] = rejected.get("no board", 0) + 1
            continue
        done = finish(data, number, difficulty)
        if done is None:
            rejected["unsolved"] = rejected.get("unsolved", 0) + 1
            continue
        level, steps, lines, found, m = done
        if found or (parking and not m["needsParking"]):
            for fault in found or ["needs no parking"]:
                reason = fault.split(" ")[0] if not fault[0].isdigit() else "too many free"
                rejected[reason] = rejected.get(reason, 0) + 1
            continue
        # The bomb changes only how soon its block must go; every other element must change the moves that win.
        if any(replays(level, Level(strip(data, e)).solve(limit=SEARCH_LIMIT) or []) for e in elements if e != "Bomb"):
            rejected["element changes nothing"] = rejected.get("element changes nothing", 0) + 1
            continue
        score = m["parks"] * 3 + m["moves"] - m["free"] * 2 + m["cover"] * 5
        results.append((score, attempt, data, m, lines))
    results.sort(key=lambda r: -r[0])
    return results, rejected


def picture(data):
    """The board in letters: a block by its colour's first letter (lower case for a second block of it), gates
    round the edge in upper case, '*' a star, '=' an arrow's axis is kept out for legibility."""
    floor = data["floor"]
    rows, cols = len(floor), len(floor[0])
    grid = [[" "] * (cols + 2) for _ in range(rows + 2)]
    for r, row in enumerate(floor):
        for c, ch in enumerate(row):
            grid[r + 1][c + 1] = "." if ch == "#" else " "
    seen = {}
    for i, b in enumerate(data["blocks"]):
        letter = b["colour"][0] if b["colour"] not in seen else b["colour"][0].lower()
        seen[b["colour"]] = True
        for c, r in b["cells"]:
            grid[r + 1][c + 1] = letter
    for tile in data.get("obstacles", []) + data.get("oneColourTiles", []):
        c, r = tile["cell"]
        grid[r + 1][c + 1] = "o"
    for g in data["gates"]:
        dx, dy = SIDES[g["side"]]
        for c, r in gate_cells(g["side"], g["cell"], g.get("span", 1)):
            grid[r + 1 + dy][c + 1 + dx] = "#" if g["colour"] == "Disabled" else g["colour"][0]
    return "\n".join("".join(row) for row in grid)
