"""What a level asks of a player, its solution as playtest gestures, and the checks a shipped level must pass."""

import os

from board import GONE, SIDES, Level, canonical

# A drag moves its finger 0.1 s a cell, rests 0.1 s before it lifts and waits 0.3 s after.
SECONDS_PER_CELL = 0.1
DRAG_OVERHEAD = 0.4
# After a block leaves, the next drag waits this long; the last waits longer, for the win to show.
EXIT_WAIT = 1
LAST_WAIT = 2

# From this level on boards are full and tangled: most of the floor is covered and few blocks go out at once.
FULL_BOARDS_FROM = 20
MIN_COVER = 0.6
MAX_FREE_SHARE = 1 / 3
# Time limits and fuses leave a person this many times what the recorded solution takes, and more on easy levels.
TIME_FACTOR = 4
EASY_TIME_FACTOR = 6

ELEMENTS = {
    "Arrow": lambda d: any(b.get("axis") for b in d["blocks"]),
    "Double": lambda d: any(b.get("inner") for b in d["blocks"]),
    "Frozen": lambda d: any(b.get("frozen") for b in d["blocks"]),
    "Locked": lambda d: any(b.get("locked") for b in d["blocks"]),
    "Bomb": lambda d: any(b.get("bomb") for b in d["blocks"]),
    "Star": lambda d: any(b.get("star") for b in d["blocks"]),
    "Glued": lambda d: bool(d.get("groups")),
    "Tied": lambda d: any(b.get("ropes") for b in d["blocks"]),
    "Wooden": lambda d: any(b.get("wooden") for b in d["blocks"]),
    "IceGate": lambda d: any(g.get("ice") for g in d["gates"]),
    "Obstacle": lambda d: bool(d.get("obstacles")),
    "Shutter": lambda d: any(g.get("shutter") for g in d["gates"]),
    "Barrier": lambda d: bool(d.get("barriers")),
    "Jumper": lambda d: d.get("jumper") is not None,
    "OneColour": lambda d: bool(d.get("oneColourTiles")),
}


def elements_of(data):
    return [name for name, holds in ELEMENTS.items() if holds(data)]


def compress(points):
    """Keeps the corners of a path of unit steps."""
    kept = [points[0]]
    for i in range(1, len(points) - 1):
        a, b, c = points[i - 1], points[i], points[i + 1]
        if (b[0] - a[0], b[1] - a[1]) != (c[0] - b[0], c[1] - b[1]):
            kept.append(b)
    if len(points) > 1:
        kept.append(points[-1])
    return kept


def gestures(level, steps):
    """The solution as drags: a finger on the moving block, along its way, pushing on into the gate it leaves by."""
    lines = []
    for before, piece, path, out in steps:
        positions, _ = before
        block = level.blocks[piece[0]]
        ax, ay = positions[piece[0]]
        c0, r0 = block.shape[0]
        base = (ax + c0, ay + r0)
        points = compress([(base[0] + dx, base[1] + dy) for dx, dy in path])
        if out is not None:
            dx, dy = SIDES[level.gates[out[1]].side]
            points.append((points[-1][0] + dx, points[-1][1] + dy))
        lines.append("drag " + " ".join(f"{c},{r}" for c, r in points))
        if out is not None:
            lines.append(f"wait {EXIT_WAIT}")
    if lines and lines[-1].startswith("wait"):
        lines[-1] = f"wait {LAST_WAIT}"
    else:
        lines.append(f"wait {LAST_WAIT}")
    return lines


def duration(lines, until=None):
    """How long the gestures take to play, up to the line `until` when given."""
    total = 0.0
    for i, line in enumerate(lines):
        if until is not None and i >= until:
            break
        words = line.split()
        if words[0] == "wait":
            total += float(words[1])
        elif words[0] == "drag":
            points = [tuple(float(v) for v in w.split(",")) for w in words[1:]]
            length = sum(abs(b[0] - a[0]) + abs(b[1] - a[1]) for a, b in zip(points, points[1:]))
            total += length * SECONDS_PER_CELL + DRAG_OVERHEAD
    return total


def bomb_times(level, steps, lines):
    """For each block carrying a bomb: the seconds of play before it has left, by the recorded solution."""
    times = {}
    line = 0
    for before, piece, path, out in steps:
        line += 1 + (out is not None)
        if out is not None:
            b = out[0]
            if level.blocks[b].bomb and b not in times:
                times[b] = duration(lines, line)
    return times


def measures(level, steps, lines, limit=300000):
    """The numbers a level is judged by."""
    floor = len(level.tiles)
    cells = sum(len(b.shape) for b in level.blocks)
    pieces = len(level.pieces(level.start()[1]))
    return {
        "blocks": len(level.blocks),
        "cover": cells / floor,
        "free": level.free_at_start(),
        "pieces": pieces,
        "moves": len(steps),
        "parks": sum(1 for s in steps if s[3] is None),
        "needsParking": level.needs_parking(limit),
        "seconds": duration(lines),
        "size": f"{level.columns}x{level.rows}",
        "colours": len({b.colour for b in level.blocks} | {b.inner for b in level.blocks if b.inner}),
    }


def faults(level, number, difficulty, steps=None, lines=None, limit=300000):
    """What keeps a level from shipping as level `number` of the campaign."""
    found = []
    steps = steps if steps is not None else level.solve()
    if steps is None:
        return ["the solver finds no way to win it"], None
    lines = lines or gestures(level, steps)
    m = measures(level, steps, lines, limit)
    data = level.data
    easy = difficulty == "Normal"
    factor = EASY_TIME_FACTOR if easy and number > 1 else TIME_FACTOR
    if data["seconds"] < factor * m["seconds"]:
        found.append(f"seconds {data['seconds']} are under {factor} times the solution's {m['seconds']:.0f}")
    for b, t in bomb_times(level, steps, lines).items():
        if level.blocks[b].bomb < TIME_FACTOR * t:
            found.append(f"blocks[{b}].bomb {level.blocks[b].bomb} is under {TIME_FACTOR} times the {t:.0f} s "
                         "it takes to get it out")
    if number >= FULL_BOARDS_FROM:
        if m["cover"] < MIN_COVER:
            found.append(f"blocks cover {m['cover']:.0%} of the floor, under {MIN_COVER:.0%}")
        if m["free"] > m["pieces"] * MAX_FREE_SHARE:
            found.append(f"{m['free']} of {m['pieces']} blocks can leave at the start")
    if difficulty != "Normal" and not m["needsParking"]:
        found.append(f"a {difficulty} level that needs no block parked")
    reach = level.rows + level.columns
    for gate in level.gates:
        dx, dy = SIDES[gate.side]
        if any((c + dx * k, r + dy * k) in level.tiles for c, r in gate.cells for k in range(1, reach)):
            found.append(f"gates[{gate.index}] faces floor across a hole: a gate needs open space beyond it")
    tutorial = data.get("tutorial")
    if tutorial and tutorial not in elements_of(data):
        found.append(f"the tutorial {tutorial} is for an element the level does not hold")
    return found, m


def campaign_faults(levels, difficulties):
    """What keeps the levels from making a campaign: repeats, elements seen too seldom, too few parking levels."""
    found = []
    seen = {}
    for number, level in levels.items():
        key = canonical(level.data)
        if key in seen:
            found.append(f"levels {seen[key]} and {number} are the same board, mirrored or recoloured")
        seen.setdefault(key, number)
    counts = {}
    for number, level in levels.items():
        for element in elements_of(level.data):
            counts.setdefault(element, []).append(number)
    for element in ELEMENTS:
        if len(counts.get(element, [])) < 3:
            found.append(f"{element} appears in {counts.get(element, [])}, fewer than three levels")
    late = [n for n in levels if n >= FULL_BOARDS_FROM]
    parking = [n for n in late if levels[n].needs_parking()]
    if late and len(parking) * 2 < len(late):
        found.append(f"only {len(parking)} of the {len(late)} levels from {FULL_BOARDS_FROM} need a block parked")
    return found


def level_path(repository, number):
    return os.path.join(repository, "assets", "Levels", f"{number:03}.json")


def solution_path(repository, number):
    return os.path.join(repository, "tests", "solutions", f"{number:03}.txt")


def load_levels(repository):
    levels = {}
    number = 1
    while os.path.exists(level_path(repository, number)):
        levels[number] = Level.load(level_path(repository, number))
        number += 1
    return levels


def still_on(status):
    return sum(1 for s in status if s != GONE)
