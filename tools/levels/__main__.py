"""The level designer's tool: checks and solves the level files, measures them, writes their solutions for the
playtest replay, proposes candidate boards and makes a contact sheet of the campaign. docs/levels.md tells how.

    python3 tools/levels check [N ...]           every level (or those given): solvable, timed, full enough
    python3 tools/levels measure [N ...]         the table of measures
    python3 tools/levels solve N [--write]       solve level N (or a file), print the gestures; --write saves them
    python3 tools/levels campaign                the whole-campaign rules: repeats, elements, parking share
    python3 tools/levels propose N [options]     candidate boards for level N, written to a folder
    python3 tools/levels adopt FILE N            a candidate becomes level N, with its solution
    python3 tools/levels sheet PLAYTEST OUT.png  a contact sheet of every level, shot at 540x960
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from board import Level  # noqa: E402
import measure  # noqa: E402
import propose as proposing  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def difficulties():
    with open(os.path.join(REPOSITORY, "assets", "Configs", "plmConfig.json")) as file:
        return json.load(file)["levelDifficulties"]


def difficulty(number):
    table = difficulties()
    return table[number - 1] if 1 <= number <= len(table) else "Normal"


def load(spec):
    if os.path.exists(spec):
        return Level.load(spec), None
    number = int(spec)
    return Level.load(measure.level_path(REPOSITORY, number)), number


def numbers(args):
    if args:
        return [int(a) for a in args]
    return sorted(measure.load_levels(REPOSITORY))


def write_level(data, path):
    """Writes a level in the layout of the shipped files: one block or gate a line, the floor a row a line."""
    parts = ["{"]
    fields = []
    for key in ("seconds", "tutorial", "hand"):
        if key in data:
            fields.append(f'  "{key}": {json.dumps(data[key])}')
    rows = (",\n" + " " * 12).join(json.dumps(r) for r in data["floor"])
    fields.append(f'  "floor": [{rows}]')
    for key in ("blocks", "gates", "barriers", "obstacles", "oneColourTiles"):
        if data.get(key):
            items = (",\n" + " " * 12).join(json.dumps(x) for x in data[key])
            fields.append(f'  "{key}": [{items}]')
    for key in ("jumper", "groups"):
        if key in data:
            fields.append(f'  "{key}": {json.dumps(data[key])}')
    parts.append(",\n".join(fields))
    parts.append("}")
    with open(path, "w") as file:
        file.write("\n".join(parts) + "\n")


def write_solution(level, steps, lines, path):
    with open(path, "w") as file:
        file.write(f"# {len(steps)} moves, {sum(1 for s in steps if s[3] is None)} of them parking a block.\n")
        file.write("\n".join(lines) + "\n")


def describe(m):
    return (f'{m["size"]:>6} blocks {m["blocks"]:>2} colours {m["colours"]} cover {m["cover"]:4.0%} free '
            f'{m["free"]}/{m["pieces"]} moves {m["moves"]:>2} parks {m["parks"]} '
            f'{"must park" if m["needsParking"] else "no park  "} play {m["seconds"]:5.1f}s')


def command_check(args):
    failed = 0
    for n in numbers(args.levels):
        level = Level.load(measure.level_path(REPOSITORY, n))
        found, m = measure.faults(level, n, difficulty(n))
        if found:
            failed += 1
            for fault in found:
                print(f"{n:03}: {fault}")
    print("every level passes" if not failed else f"{failed} levels fail")
    return 1 if failed else 0


def command_measure(args):
    for n in numbers(args.levels):
        level = Level.load(measure.level_path(REPOSITORY, n))
        steps = level.solve()
        if steps is None:
            print(f"{n:03} no solution found")
            continue
        m = measure.measures(level, steps, measure.gestures(level, steps))
        extra = ",".join(measure.elements_of(level.data))
        print(f"{n:03} {difficulty(n):8} {describe(m)} limit {level.data['seconds']:>3}s {extra}")
    return 0


def command_solve(args):
    level, number = load(args.level)
    steps = level.solve()
    if steps is None:
        print("no solution found")
        return 1
    lines = measure.gestures(level, steps)
    print("\n".join(lines))
    print(describe(measure.measures(level, steps, lines)))
    if args.write:
        if number is None:
            print("--write needs a level number")
            return 1
        write_solution(level, steps, lines, measure.solution_path(REPOSITORY, number))
    return 0


def command_campaign(args):
    levels = measure.load_levels(REPOSITORY)
    found = measure.campaign_faults(levels, difficulties())
    with open(os.path.join(REPOSITORY, "assets", "Data", "LevelDataContainer.json")) as file:
        container = json.load(file)
    if container["maxLevel"] != len(levels):
        found.append(f"maxLevel {container['maxLevel']} but {len(levels)} level files")
    print("\n".join(found) if found else f"{len(levels)} levels make a campaign")
    return 1 if found else 0


def command_propose(args):
    columns, rows = (int(v) for v in args.size.split("x"))
    results, rejected = proposing.propose(args.level, difficulty(args.level), columns, rows, args.blocks, args.colours,
                                args.element, args.seed, args.tries, args.parking, args.cover, args.outline)
    os.makedirs(args.out, exist_ok=True)
    for rank, (score, attempt, data, m, lines) in enumerate(results[:args.count]):
        path = os.path.join(args.out, f"{args.level:03}-{rank}.json")
        if args.tutorial:
            data = dict(data, tutorial=args.tutorial)
        write_level(data, path)
        print(f"== {path}  {describe(m)} limit {data['seconds']}s")
        print(proposing.picture(data))
    if not results:
        print("no candidate met the measures: try more --tries, fewer blocks or another size")
        print("rejected: " + ", ".join(f"{reason} {count}" for reason, count in sorted(rejected.items())))
        return 1
    return 0


def command_adopt(args):
    with open(args.file) as file:
        data = json.load(file)
    level = Level(data)
    steps = level.solve()
    if steps is None:
        print("no solution found")
        return 1
    lines = measure.gestures(level, steps)
    found, m = measure.faults(level, args.level, difficulty(args.level), steps, lines)
    for fault in found:
        print(f"{args.level:03}: {fault}")
    write_level(data, measure.level_path(REPOSITORY, args.level))
    write_solution(level, steps, lines, measure.solution_path(REPOSITORY, args.level))
    print(f"{args.level:03} {describe(m)}")
    return 1 if found else 0


def command_sheet(args):
    import sheet
    return sheet.make(args.playtest, REPOSITORY, args.out, numbers(args.levels), args.columns)


def main():
    parser = argparse.ArgumentParser(prog="tools/levels", description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("check")
    p.add_argument("levels", nargs="*")
    p.set_defaults(run=command_check)
    p = sub.add_parser("measure")
    p.add_argument("levels", nargs="*")
    p.set_defaults(run=command_measure)
    p = sub.add_parser("solve")
    p.add_argument("level", help="a level number or a level file")
    p.add_argument("--write", action="store_true", help="save the gestures as tests/solutions/NNN.txt")
    p.set_defaults(run=command_solve)
    p = sub.add_parser("campaign")
    p.set_defaults(run=command_campaign)
    p = sub.add_parser("propose")
    p.add_argument("level", type=int, help="the level number it is for (its difficulty and rules)")
    p.add_argument("--size", default="6x8", help="COLUMNSxROWS")
    p.add_argument("--blocks", type=int, default=10, help="at most this many blocks")
    p.add_argument("--colours", type=int, default=5)
    p.add_argument("--element", action="append", default=[], choices=list(measure.ELEMENTS))
    p.add_argument("--tutorial", choices=list(measure.ELEMENTS), help="the level's one-time panel")
    p.add_argument("--cover", type=float, default=0.7, help="the share of the floor to fill")
    p.add_argument("--outline", choices=proposing.OUTLINES)
    p.add_argument("--parking", action="store_true", help="keep only boards where a block must be parked")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--tries", type=int, default=200)
    p.add_argument("--count", type=int, default=3, help="candidates to keep")
    p.add_argument("--out", default="/tmp/level-candidates")
    p.set_defaults(run=command_propose)
    p = sub.add_parser("adopt")
    p.add_argument("file")
    p.add_argument("level", type=int)
    p.set_defaults(run=command_adopt)
    p = sub.add_parser("sheet")
    p.add_argument("playtest")
    p.add_argument("out")
    p.add_argument("levels", nargs="*")
    p.add_argument("--columns", type=int, default=10)
    p.set_defaults(run=command_sheet)
    args = parser.parse_args()
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
