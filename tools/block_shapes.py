#!/usr/bin/env python3
"""Writes assets/Data/BlockShapes.json: every piece that rockets can leave of the blocks in assets/Levels, one hit
after another, in every orientation (quarter turns and mirrors), so that no split ever finds a piece it cannot build.

Cells are x to the right and y up the board, from the piece's first cell in reading order (top row first, left to
right), as the game keys its shapes; positionOffset moves the mean of the cells' middles to the middle of their box,
in world units (a tile is 2 wide). Run it again whenever a level with a new block shape is added.
"""

import glob
import json
import os
import sys

TILE = 2


def reading_order(cells):
    return sorted(cells, key=lambda c: (-c[1], c[0]))


def offsets(cells):
    ordered = reading_order(cells)
    fx, fy = ordered[0]
    return tuple((x - fx, y - fy) for x, y in ordered)


def orientations(cells):
    forms = []
    for mirror in (False, True):
        for turn in range(4):
            form = []
            for x, y in cells:
                if mirror:
                    x = -x
                for _ in range(turn):
                    x, y = y, -x
                form.append((x, y))
            form = offsets(form)
            if form not in forms:
                forms.append(form)
    return forms


def pieces_without(cells, removed):
    left = [c for i, c in enumerate(cells) if i != removed]
    pieces, taken = [], set()
    for seed in range(len(left)):
        if seed in taken:
            continue
        piece, stack = [], [seed]
        taken.add(seed)
        while stack:
            at = stack.pop()
            piece.append(left[at])
            for other in range(len(left)):
                if other not in taken and abs(left[at][0] - left[other][0]) + abs(left[at][1] - left[other][1]) == 1:
                    taken.add(other)
                    stack.append(other)
        pieces.append(piece)
    return pieces


def every_piece(shapes):
    found, open_ = [], []

    def add(piece):
        for form in orientations(piece):
            if form not in found:
                found.append(form)
                open_.append(form)

    for shape in shapes:
        for form in orientations(shape):
            for cell in range(len(form)):
                for piece in pieces_without(list(form), cell):
                    add(piece)
    while open_:
        piece = open_.pop()
        for cell in range(len(piece)):
            for smaller in pieces_without(list(piece), cell):
                add(smaller)
    return sorted(found, key=lambda f: (len(f), f))


def position_offset(cells):
    xs, ys = [c[0] for c in cells], [c[1] for c in cells]
    middle = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
    mean = (sum(xs) / len(xs), sum(ys) / len(ys))
    return [round((middle[0] - mean[0]) * TILE, 4), 0, round((middle[1] - mean[1]) * TILE, 4)]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    shapes = []
    for path in sorted(glob.glob(os.path.join(root, "assets", "Levels", "*.json"))):
        with open(path) as file:
            for block in json.load(file)["blocks"]:
                # Level cells are [column, row] with rows running down; the game's grid runs up.
                shapes.append([(c, -r) for c, r in block["cells"]])
    entries = []
    for form in every_piece(shapes):
        xs, ys = [c[0] for c in form], [c[1] for c in form]
        name = f"{len(form)}-{max(xs) - min(xs) + 1}x{max(ys) - min(ys) + 1}-{len(entries)}"
        line = json.dumps([list(c) for c in form])
        entries.append(f'    {{"shapeId": "{name}", "localTileOffsets": {line}, '
                       f'"positionOffset": {json.dumps(position_offset(form))}, "rotationOffset": [0, 0, 0]}}')
    out = os.path.join(root, "assets", "Data", "BlockShapes.json")
    with open(out, "w") as file:
        file.write('{\n  "shapes": [\n' + ",\n".join(entries) + "\n  ]\n}\n")
    print(f"{len(entries)} shapes written to {os.path.relpath(out, root)}", file=sys.stderr)


if __name__ == "__main__":
    main()
