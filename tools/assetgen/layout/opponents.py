"""Packs the 23 trimmed poses of an opponent sheet into its content size."""
import math
import random

# name, width (None: varies, right edge fixed), right edge, lowest height, highest height
POSES = [
    ("ko01", 256, 382, 263, 277), ("ko02", 260, 367, 225, 239), ("ko03", 250, 353, 175, 187),
    ("ko04", None, 321, 107, 119), ("ko05", None, 331, 57, 67),
    ("punch01", 270, 444, 349, 359), ("punch02", 310, 477, 347, 359), ("punch03", 374, 474, 353, 363),
    ("punch04", 378, 467, 347, 359), ("punch05", 312, 420, 333, 345), ("punch06", 318, 422, 325, 339),
    ("punch07", 282, 380, 321, 335), ("punch08", 284, 409, 333, 345), ("punch09", 322, 475, 345, 355),
    ("punch10", 260, 433, 353, 361), ("punched01", 256, 425, 341, 349), ("punched02", 246, 411, 325, 335),
    ("punched03", 238, 399, 315, 325), ("punched04", 242, 400, 307, 323), ("stance01", 256, 429, 345, 355),
    ("stance02", 258, 429, 349, 359), ("stance03", 260, 433, 351, 363), ("stance04", 264, 435, 355, 365),
]
VARIABLE_WIDTH = {"ko04": (232, 244), "ko05": (230, 240)}
RANGE = {n: (lo, hi) for n, _, _, lo, hi in POSES}
# Poses that must keep their order of height: rising stance, sinking punched and ko.
CHAINS = [["stance01", "stance02", "stance03", "stance04"],
          ["punched04", "punched03", "punched02", "punched01"],
          ["ko05", "ko04", "ko03", "ko02", "ko01"]]


def skyline_pack(items, W, H):
    """Lowest-fit skyline packing; footprints carry the 2-pixel gap to the right and below."""
    sky = [(2, W - 2, 2)]
    pos = {}
    for name, w, h in items:
        best = None
        for i in range(len(sky)):
            x = sky[i][0]
            if x + w + 2 > W:
                break
            need, y, j = w + 2, 0, i
            while need > 0 and j < len(sky):
                y = max(y, sky[j][2]); need -= sky[j][1]; j += 1
            if need > 0 or y + h + 2 > H:
                continue
            if best is None or (y + h, x) < best[0]:
                best = ((y + h, x), x, y)
        if best is None:
            return None
        _, x, y = best
        pos[name] = (x, y)
        x0, x1, ny = x, x + w + 2, y + h + 2
        new = []
        for sx, sw, sy in sky:
            a, b = sx, sx + sw
            if b <= x0 or a >= x1:
                new.append((sx, sw, sy)); continue
            if a < x0: new.append((a, x0 - a, sy))
            if b > x1: new.append((x1, b - x1, sy))
        new.append((x0, x1 - x0, ny)); new.sort()
        merged = []
        for s in new:
            if merged and merged[-1][2] == s[2] and merged[-1][0] + merged[-1][1] == s[0]:
                merged[-1] = (merged[-1][0], merged[-1][1] + s[1], s[2])
            else:
                merged.append(s)
        sky = merged
    return pos


def sample_heights(rng, bias):
    while True:
        hs = {n: lo + int(rng.random() ** bias * (hi - lo)) for n, (lo, hi) in RANGE.items()}
        if all(hs[c[i]] < hs[c[i + 1]] for c in CHAINS for i in range(len(c) - 1)):
            return hs


def overlaps(a0, a1, b0, b1):
    return a0 < b1 + 2 and b0 < a1 + 2


def raise_heights(frames, H):
    """Lets every pose grow downwards (within its range) into free room below it."""
    order = sorted(frames, key=lambda n: -(frames[n][1] + frames[n][3]))
    for name in order:
        x, y, w, h = frames[name]
        limit = min(RANGE[name][1], H - 2 - y)
        for other, (ox, oy, ow, oh) in frames.items():
            if other != name and overlaps(x, x + w, ox, ox + ow) and oy >= y + h:
                limit = min(limit, oy - 2 - y)
        for chain in CHAINS:
            if name in chain and chain.index(name) + 1 < len(chain):
                limit = min(limit, frames[chain[chain.index(name) + 1]][3] - 1)
        if limit > h:
            frames[name] = (x, y, w, limit)


def pack_opponent(seed, W, H, right_extent=None):
    """right_extent: where the frames must end (else anywhere from W - 14 to W - 2)."""
    rng = random.Random(seed)
    limit = right_extent + 2 if right_extent else W
    for attempt in range(200000):
        hs = sample_heights(rng, 3.0)
        ws = {n: (w if w else rng.randint(*VARIABLE_WIDTH[n])) for n, w, *_ in POSES}
        items = [(n, ws[n], hs[n]) for n, *_ in POSES]
        if rng.random() < 0.5:
            items.sort(key=lambda t: -(t[2] + rng.uniform(0, 40)))
        else:
            items.sort(key=lambda t: -(t[1] * t[2] + rng.uniform(0, 20000)))
        pos = skyline_pack(items, limit, H)
        if not pos:
            continue
        frames = {n: (pos[n][0], pos[n][1], ws[n], hs[n]) for n in pos}
        right = max(f[0] + f[2] for f in frames.values())
        target = right_extent or max(right, W - 14)
        if right < W - 14 and not right_extent:
            continue
        # The frame that ends furthest right has nothing to its right: it can slide there.
        if right < target:
            name = max(frames, key=lambda n: frames[n][0] + frames[n][2])
            x, y, w, h = frames[name]
            frames[name] = (x + target - right, y, w, h)
        raise_heights(frames, H)
        bottom = max(f[1] + f[3] for f in frames.values())
        if bottom < H - 14:
            continue
        return frames, attempt
    raise RuntimeError(f"cannot pack opponent sheet {seed}")


def check(frames, W, H):
    names = list(frames)
    for i, a in enumerate(names):
        x, y, w, h = frames[a]
        assert x >= 2 and y >= 2 and x + w <= W - 2 and y + h <= H - 2, a
        for b in names[i + 1:]:
            ox, oy, ow, oh = frames[b]
            assert x + w + 2 <= ox or ox + ow + 2 <= x or y + h + 2 <= oy or oy + oh + 2 <= y, (a, b)
    assert min(f[0] for f in frames.values()) == 2 and min(f[1] for f in frames.values()) == 2


def layout_extent(order, ws, hs, W):
    pos = skyline_pack([(n, ws[n], hs[n]) for n in order], W, 1 << 30)
    return max(pos[n][1] + hs[n] for n in pos), pos


def anneal(rng, names, ws, hs, W, goal, iters):
    """Searches the packing order for one whose frames end at `goal` or above it."""
    order = sorted(names, key=lambda n: -hs[n])
    cur, pos = layout_extent(order, ws, hs, W)
    temperature = 30.0
    for _ in range(iters):
        if cur <= goal:
            return pos
        new = order[:]
        i, j = rng.randrange(len(new)), rng.randrange(len(new))
        if rng.random() < 0.5:
            new[i], new[j] = new[j], new[i]
        else:
            new.insert(j, new.pop(i))
        e, p = layout_extent(new, ws, hs, W)
        if e <= cur or rng.random() < math.exp((cur - e) / temperature):
            order, cur, pos = new, e, p
        temperature = max(0.5, temperature * 0.9999)
    return pos if cur <= goal else None


def pack_sheet(seed, names, W, H, right_extent=None, slack=12):
    """Packs the named poses into W x H: the frames end between W - 2 - slack and W - 2 across
    (exactly at right_extent when given) and between H - 2 - slack and H - 2 down."""
    rng = random.Random(seed)
    limit = right_extent + 2 if right_extent else W
    for bias, iters in [(1.0, 4000), (2.0, 8000), (3.0, 20000), (6.0, 40000), (None, 80000), (None, 80000)]:
        hs = sample_heights(rng, bias) if bias else {n: RANGE[n][0] for n in RANGE}
        ws = {n: (w if w else rng.randint(*VARIABLE_WIDTH[n])) for n, w, *_ in POSES}
        pos = anneal(rng, names, ws, {n: hs[n] for n in names}, limit, H - 2, iters)
        if pos is None:
            continue
        frames = {n: (pos[n][0], pos[n][1], ws[n], hs[n]) for n in names}
        right = max(f[0] + f[2] for f in frames.values())
        target = right_extent or max(right, W - 2 - slack)
        # The frame that ends furthest right has nothing to its right: it can slide there.
        name = max(frames, key=lambda n: frames[n][0] + frames[n][2])
        x, y, w, h = frames[name]
        frames[name] = (x + target - right, y, w, h)
        raise_heights(frames, H)
        bottom = max(f[1] + f[3] for f in frames.values())
        if bottom < H - 2 - slack:
            # Likewise the lowest frame has nothing below it.
            name = max(frames, key=lambda n: frames[n][1] + frames[n][3])
            x, y, w, h = frames[name]
            frames[name] = (x, y + H - 2 - slack - bottom, w, h)
        check(frames, W, H)
        return frames
    raise RuntimeError(f"cannot pack sheet {seed} into {W} x {H}")
