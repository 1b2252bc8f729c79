"""A level file on the grid: its rules as the game plays them, a solver that searches its moves, and its measures.

The game slides blocks freely under a finger; on the grid a move takes one block (or glued group) from where it
stands to any place it can reach through free tiles, and a block that comes to stand in front of a gate that takes it
leaves there and then. What opens and shuts with each exit (ice, shutters, barriers, the hopping blocker, frozen and
wooden blocks) depends only on how many blocks have left, and keys and scissors only on which carriers have, so a
state is where each block stands and whether it (or the block inside it) is still on the board.
"""

import heapq
import json
from collections import deque

SIDES = {"Up": (0, -1), "Down": (0, 1), "Left": (-1, 0), "Right": (1, 0)}
COLOURS = ["Red", "Blue", "Green", "Purple", "Orange", "Yellow", "Cyan", "Pink", "DarkGreen", "Turquoise"]
# A gate takes a block whose span lies within this share of the gate's size either side of its centre.
GATE_SPAN_SHARE = 0.63

ON, INNER, GONE = 0, 1, 2


class Block:
    def __init__(self, index, data):
        self.index = index
        self.data = data
        cells = [tuple(c) for c in data["cells"]]
        self.left = min(c for c, _ in cells)
        self.top = min(r for _, r in cells)
        self.shape = tuple(sorted((c - self.left, r - self.top) for c, r in cells))
        self.width = max(c for c, _ in self.shape) + 1
        self.height = max(r for _, r in self.shape) + 1
        self.colour = data["colour"]
        self.inner = data.get("inner")
        self.star = bool(data.get("star"))
        self.axis = data.get("axis")
        self.frozen = data.get("frozen", 0)
        self.wooden = data.get("wooden", 0)
        self.locked = data.get("locked", 0)
        self.keys = data.get("keys", 0)
        self.ropes = list(data.get("ropes", []))
        self.scissors = data.get("scissors")
        self.bomb = data.get("bomb", 0)

    def colour_in(self, status):
        return self.inner if status == INNER else self.colour


class Gate:
    def __init__(self, index, data):
        self.index = index
        self.colour = data["colour"]
        self.side = data["side"]
        self.cell = tuple(data["cell"])
        self.span = data.get("span", 1)
        self.star = bool(data.get("star"))
        self.ice = data.get("ice", 0)
        self.shutter = data.get("shutter")
        c, r = self.cell
        if self.side in ("Up", "Down"):
            self.cells = [(c + i, r) for i in range(self.span)]
        else:
            self.cells = [(c, r + i) for i in range(self.span)]


class Level:
    """A level file, read for the grid."""

    def __init__(self, data, name="level"):
        self.data = data
        self.name = name
        self.floor = data["floor"]
        self.rows = len(self.floor)
        self.columns = len(self.floor[0])
        self.tiles = {(c, r) for r, row in enumerate(self.floor) for c, ch in enumerate(row) if ch == "#"}
        self.blocks = [Block(i, b) for i, b in enumerate(data["blocks"])]
        self.gates = [Gate(i, g) for i, g in enumerate(data.get("gates", []))]
        self.barriers = [Gate(i, dict(b, colour="Disabled")) for i, b in enumerate(data.get("barriers", []))]
        self.jumper = data.get("jumper")
        # Cells a block of another colour may not cover: obstacles rise and one-colour tiles stand against it.
        self.colour_only = {}
        for tile in data.get("obstacles", []) + data.get("oneColourTiles", []):
            self.colour_only[tuple(tile["cell"])] = tile["colour"]
        self.groups = [list(g) for g in data.get("groups", [])]
        self.group_of = {}
        for gi, g in enumerate(self.groups):
            for b in g:
                self.group_of[b] = gi
        self._jumper_cycle = self._jumper_slots()
        self._exit_cache = {}

    @staticmethod
    def load(path):
        with open(path) as file:
            return Level(json.load(file), path)

    # Geometry --------------------------------------------------------------------------------------------------

    def gate_position(self, gate):
        """A gate's middle in world units, as the board lays it out (centred, a tile 2 wide, row 0 at +z)."""
        xs = [2 * c + 1 - self.columns for c, _ in gate.cells]
        zs = [self.rows - 2 * r - 1 for _, r in gate.cells]
        dx, dy = SIDES[gate.side]
        return sum(xs) / len(xs) + dx, sum(zs) / len(zs) - dy

    def _jumper_slots(self):
        """The gates the blocker hops over, clockwise from the top left, as the game orders them."""
        if self.jumper is None:
            return []
        positions = {g.index: self.gate_position(g) for g in self.gates}
        right = max((abs(x) for x, _ in positions.values()), default=0)
        top = max((abs(z) for _, z in positions.values()), default=0)
        slots = [g for g in self.gates if g.colour != "Disabled"]
        order = []
        for on_line, key in ((lambda p: p[1] == top, lambda p: p[0]), (lambda p: p[0] == right, lambda p: -p[1]),
                             (lambda p: p[1] == -top, lambda p: -p[0]), (lambda p: p[0] == -right, lambda p: p[1])):
            line = [g.index for g in slots if on_line(positions[g.index])]
            order += sorted(line, key=lambda i: key(positions[i]))
        return order

    def jumper_gate(self, exits):
        cycle = self._jumper_cycle
        if not cycle:
            return None
        start = cycle.index(self.jumper) if self.jumper in cycle else 0
        return cycle[(start + exits) % len(cycle)]

    def exit_places(self, block, colour, star):
        """Where (anchors) a block of this shape, colour and star stands in front of a gate that could take it, with
        the gate: the block's box touches the gate's edge, its span lies within the gate's, and no gate of another
        colour lies ahead of it. The game looks up or down only toward the half of the board the block is in."""
        key = (block.shape, colour, star)
        if key in self._exit_cache:
            return self._exit_cache[key]
        places = {}
        w, h = block.width, block.height
        for gate in self.gates:
            if gate.colour != colour or gate.star != star:
                continue
            dx, dy = SIDES[gate.side]
            gc, gr = gate.cell
            for along in range(-5, gate.span + 5):
                if gate.side in ("Up", "Down"):
                    left = gc + along
                    top = gr if gate.side == "Up" else gr - h + 1
                    lo, hi, glo = left, left + w - 1, gc
                    middle_row = top + (h - 1) / 2
                    if gate.side == "Up" and not middle_row < (self.rows - 1) / 2:
                        continue
                    if gate.side == "Down" and middle_row < (self.rows - 1) / 2:
                        continue
                    anchor = (left, top)
                else:
                    top = gr + along
                    left = gc if gate.side == "Left" else gc - w + 1
                    lo, hi, glo = top, top + h - 1, gr
                    anchor = (left, top)
                centre = (lo + hi) / 2 - (glo + (gate.span - 1) / 2)
                half = (hi - lo + 1) / 2
                if not abs(centre) + half < GATE_SPAN_SHARE * gate.span:
                    continue
                if not all((left + c, top + r) in self.tiles for c, r in block.shape):
                    continue
                if self._other_gate_ahead(gate, lo, hi, colour):
                    continue
                places.setdefault(anchor, []).append(gate.index)
        self._exit_cache[key] = places
        return places

    def _other_gate_ahead(self, gate, lo, hi, colour):
        """Whether a gate of another colour stands just beyond the edge in front of the block, on any side: the
        game's look toward the gate would meet its tiles first (a gate in a notch's side stands over the notch)."""
        dx, dy = SIDES[gate.side]
        if gate.side in ("Up", "Down"):
            front = {(c, gate.cell[1] + dy) for c in range(lo, hi + 1)}
        else:
            front = {(gate.cell[0] + dx, r) for r in range(lo, hi + 1)}
        for other in self.gates:
            if other is gate or other.colour == colour:
                continue
            ox, oy = SIDES[other.side]
            if any((c + ox, r + oy) in front for c, r in other.cells):
                return True
        return False

    def barred(self, gate, exits):
        """A barrier bars its edge from the start and after every second exit."""
        if exits % 2 == 1:
            return False
        for barrier in self.barriers:
            if barrier.side == gate.side and set(barrier.cells) & set(gate.cells):
                return True
        return False

    def gate_open(self, gate_index, exits):
        gate = self.gates[gate_index]
        if gate.ice and exits < gate.ice:
            return False
        if gate.shutter and not self.shutter_open(gate, exits):
            return False
        if self.barred(gate, exits):
            return False
        if self.jumper_gate(exits) == gate_index:
            return False
        return True

    @staticmethod
    def shutter_open(gate, exits):
        return (gate.shutter == "Open") == (exits % 2 == 0)

    # States ------------------------------------------------------------------------------------------------------

    def start(self):
        return tuple((b.left, b.top) for b in self.blocks), tuple(ON for _ in self.blocks)

    def exits_of(self, status):
        count = 0
        for b, s in zip(self.blocks, status):
            if s == INNER:
                count += 1
            elif s == GONE:
                count += 2 if b.inner else 1
        return count

    def held(self, block, status, exits):
        """Whether a block cannot be moved yet: frozen, boarded, locked or tied."""
        if block.frozen and exits < block.frozen:
            return True
        if block.wooden and exits < block.wooden:
            return True
        if block.locked:
            keys = sum(b.keys for b, s in zip(self.blocks, status) if s == GONE and b.keys)
            if keys < block.locked:
                return True
        if block.ropes:
            cut = {b.scissors["colour"] for b, s in zip(self.blocks, status) if s == GONE and b.scissors}
            if any(r not in cut for r in block.ropes):
                return True
        return False

    def pieces(self, status):
        """What moves as one: glued groups while they hold, and single blocks."""
        pieces, seen = [], set()
        for gi, group in enumerate(self.groups):
            root = group[0]
            members = [b for b in group if status[b] != GONE]
            if status[root] == GONE or len(members) < 2:
                continue
            pieces.append(members)
            seen.update(group)
        for b, s in enumerate(status):
            if s != GONE and b not in seen:
                pieces.append([b])
        return pieces

    def lost(self, status, exits):
        """Every block left waits on shut shutters of its colour."""
        left = [self.blocks[b].colour_in(s) for b, s in enumerate(status) if s != GONE]
        if not left:
            return False
        for colour in left:
            shutters = [g for g in self.gates if g.colour == colour and g.shutter]
            if not shutters or any(self.shutter_open(g, exits) for g in shutters):
                return False
        return True

    def moves(self, state):
        """Every move from a state: (piece, path of steps, exiting block or None, next state)."""
        positions, status = state
        exits = self.exits_of(status)
        occupied = {}
        for b, (s, place) in enumerate(zip(status, positions)):
            if s != GONE:
                ax, ay = place
                for c, r in self.blocks[b].shape:
                    occupied[(ax + c, ay + r)] = b
        result = []
        for piece in self.pieces(status):
            if any(self.held(self.blocks[b], status, exits) for b in piece):
                continue
            axes = {self.blocks[b].axis for b in piece if self.blocks[b].axis}
            steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
            if "Horizontal" in axes and "Vertical" not in axes:
                steps = [(1, 0), (-1, 0)]
            elif "Vertical" in axes and "Horizontal" not in axes:
                steps = [(0, 1), (0, -1)]
            members = [(b, self.blocks[b], positions[b], self.blocks[b].colour_in(status[b]),
                        self.blocks[b].star) for b in piece]
            own = set(piece)

            def free(t):
                for b, block, (ax, ay), colour, _ in members:
                    for c, r in block.shape:
                        cell = (ax + c + t[0], ay + r + t[1])
                        if cell not in self.tiles:
                            return False
                        o = occupied.get(cell)
                        if o is not None and o not in own:
                            return False
                        only = self.colour_only.get(cell)
                        if only is not None and only != colour:
                            return False
                return True

            def leaving(t):
                for b, block, (ax, ay), colour, star in members:
                    places = self.exit_places(block, colour, star)
                    gates = places.get((ax + t[0], ay + t[1]))
                    if gates:
                        for g in gates:
                            if self.gate_open(g, exits) and not self._blocked_ahead(
                                    block, (ax + t[0], ay + t[1]), self.gates[g].side, occupied, own, positions):
                                return b, g
                return None

            parents = {(0, 0): None}
            queue = deque([(0, 0)])
            while queue:
                t = queue.popleft()
                out = leaving(t)
                if out is not None:
                    b, g = out
                    result.append((piece, self._path(parents, t), (b, g), self._after(state, piece, t, b)))
                    continue
                if t != (0, 0):
                    result.append((piece, self._path(parents, t), None, self._after(state, piece, t, None)))
                for dx, dy in steps:
                    n = (t[0] + dx, t[1] + dy)
                    if n not in parents and free(n):
                        parents[n] = t
                        queue.append(n)
        return result

    def _blocked_ahead(self, block, anchor, side, occupied, own, positions):
        """The game looks for the gate with a box over the block's outline: another block in a hollow of its shape,
        its middle further toward the gate, stops it."""
        dx, dy = SIDES[side]
        ax, ay = anchor
        middle = (ax + (block.width - 1) / 2, ay + (block.height - 1) / 2)
        cells = {(ax + c, ay + r) for c, r in block.shape}
        for c in range(ax, ax + block.width):
            for r in range(ay, ay + block.height):
                other = occupied.get((c, r))
                if other is None or other in own or (c, r) in cells:
                    continue
                o = self.blocks[other]
                ox, oy = positions[other]
                centre = (ox + (o.width - 1) / 2, oy + (o.height - 1) / 2)
                if (centre[0] - middle[0]) * dx + (centre[1] - middle[1]) * dy > 0:
                    return True
        return False

    @staticmethod
    def _path(parents, t):
        path = [t]
        while parents[path[-1]] is not None:
            path.append(parents[path[-1]])
        return path[::-1]

    def _after(self, state, piece, t, leaver):
        positions, status = state
        positions = list(positions)
        status = list(status)
        for b in piece:
            positions[b] = (positions[b][0] + t[0], positions[b][1] + t[1])
        if leaver is not None:
            block = self.blocks[leaver]
            status[leaver] = INNER if block.inner and status[leaver] == ON else GONE
            if status[leaver] == GONE:
                positions[leaver] = None
        return tuple(positions), tuple(status)

    # Search ------------------------------------------------------------------------------------------------------

    def solve(self, limit=300000, exits_only=False, greed=3):
        """A short solution: a list of (state before, piece, path, (block, gate) or None for a parking move), or None
        when none turns up within `limit` states. The search is weighted toward blocks leaving (`greed` counts a block
        still on the board as that many moves); `greed` 0 finds the fewest parking moves, then the fewest moves. With
        `exits_only`, only moves that end in an exit are tried: when that finds nothing, some block must be parked."""
        start = self.start()
        best = {start: (0, 0)}
        parent = {start: None}
        queue = [(0, 0, 0, start)]
        serial = 0
        while queue:
            _, _, _, state = heapq.heappop(queue)
            parks, moves = best[state]
            if all(s == GONE for s in state[1]):
                return self._unwind(parent, state)
            if len(best) > limit:
                return None
            for piece, path, out, nxt in self.moves(state):
                if out is None and exits_only:
                    continue
                if out is not None and self.lost(nxt[1], self.exits_of(nxt[1])):
                    continue
                cost = (parks + (out is None), moves + 1)
                if nxt not in best or cost < best[nxt]:
                    best[nxt] = cost
                    parent[nxt] = (state, piece, path, out)
                    serial += 1
                    left = sum(1 for s in nxt[1] if s != GONE) + sum(1 for s in nxt[1] if s == ON and False)
                    if greed:
                        heapq.heappush(queue, (cost[0] + cost[1] + greed * left, -cost[1], serial, nxt))
                    else:
                        heapq.heappush(queue, (cost[0], cost[1], serial, nxt))
        return None

    def needs_parking(self, limit=300000):
        """Whether no order of exits alone wins: some block must first be moved out of the way."""
        return self.solve(limit=limit, exits_only=True) is None

    def _unwind(self, parent, state):
        steps = []
        while parent[state] is not None:
            before, piece, path, out = parent[state]
            steps.append((before, piece, path, out))
            state = before
        return steps[::-1]

    def free_at_start(self):
        """Pieces that can leave at the start without another being moved."""
        start = self.start()
        return len({tuple(piece) for piece, _, out, _ in self.moves(start) if out is not None})


def canonical(data):
    """The level up to mirroring and recolouring, for spotting repeats."""
    floor = data["floor"]
    rows, cols = len(floor), len(floor[0])
    forms = []
    for fx in (False, True):
        for fy in (False, True):
            def cell(c, r):
                return (cols - 1 - c if fx else c, rows - 1 - r if fy else r)

            def side(s):
                if fx and s in ("Left", "Right"):
                    s = "Right" if s == "Left" else "Left"
                if fy and s in ("Up", "Down"):
                    s = "Down" if s == "Up" else "Up"
                return s

            blocks = sorted((tuple(sorted(cell(*c) for c in b["cells"])), b["colour"], b.get("inner"))
                            for b in data["blocks"])
            names = {}
            for _, colour, inner in blocks:
                for name in (colour, inner):
                    if name and name not in names:
                        names[name] = len(names)
            names["Disabled"] = -1
            b_form = tuple((cells, names[colour], names.get(inner)) for cells, colour, inner in blocks)
            g_form = []
            for g in data.get("gates", []):
                gate = Gate(0, g)
                g_form.append((side(g["side"]), tuple(sorted(cell(*c) for c in gate.cells)),
                               names.get(g["colour"], -2)))
            f_form = tuple("".join(floor[rows - 1 - r if fy else r][cols - 1 - c if fx else c] for c in range(cols))
                           for r in range(rows))
            forms.append(repr((f_form, b_form, tuple(sorted(g_form)))))
    return min(forms)
