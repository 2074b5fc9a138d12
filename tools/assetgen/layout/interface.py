"""Packs the interface sheet's frames around the four frames whose places are fixed."""
import random

W, H = 1011, 950
FIXED = {
    "greyscreen": (2, 2, 627, 845),
    "starbanner": (2, 849, 593, 22),
    "actionslabel": (842, 827, 84, 30),
    "yesbuttonpressed": (874, 903, 41, 41),
}
# The one trimmed frame: stored 593 x 22 of an untrimmed 599 x 22, starting 6 in.
STARBANNER_SOURCE = (6, 0, 599, 22)

SIZES = {}
def _add(names, w, h):
    for n in names:
        SIZES[n] = (w, h)
for base, (w, h), (pw, ph) in [
    (("attackbutton", "defendbutton", "specialbutton"), (100, 60), (110, 66)),
    (("bodybutton",), (91, 97), (101, 107)),
    (("headbutton",), (63, 69), (69, 76)),
    (("exitbutton", "musicbutton", "restartbutton", "soundbutton", "vibratebutton"), (63, 63), (69, 69)),
    (("pausebutton",), (61, 61), (68, 68)),
    (("leftbutton", "rightarrow"), (42, 42), (46, 46)),
    (("crossbutton", "nobutton", "yesbutton"), (37, 37), (41, 41)),
]:
    _add(base, w, h)
    _add([b + "pressed" for b in base], pw, ph)
_add(["greyscreen"], 627, 845)
_add(["bigredmenu"], 216, 250)
_add(["smallredmenu"], 216, 112)
_add(["bodyheadtargetbackground"], 187, 252)
_add(["bodyheadtarget"], 131, 167)
_add(["starbanner"], 593, 22)
_add(["bluebanner"], 573, 4)
_add(["restarttext"], 179, 13)
_add(["quittext"], 173, 15)
_add(["bodyshottext"], 156, 13)
_add(["headshottext"], 148, 13)
_add(["enemyattacktextbackground", "enemydefendtextbackground", "enemyspecialtextbackground",
      "playerattacktextbackground", "playerdefendtextbackground"], 116, 42)
_add(["playerspecialtextbackground"], 111, 34)
_add(["glowticket"], 106, 66)
_add(["greyticket"], 100, 60)
_add(["actionslabel", "healthlabel", "staminalabel"], 84, 30)
_add(["redcross"], 47, 47)
_add(["enemyattack", "enemydefend", "enemyspecial", "playerattack", "playerdefend", "playerspecial"], 42, 42)
_add(["bluestar1", "bluestar2", "bluestar3"], 39, 39)
_add(["dmg"], 19, 11)
_add(["sta"], 15, 11)
assert len(SIZES) == 66


def _split(free, used):
    """MaxRects: cut the used footprint out of every free rectangle it touches."""
    ux, uy, uw, uh = used
    out = []
    for fx, fy, fw, fh in free:
        if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
            out.append((fx, fy, fw, fh)); continue
        if ux > fx: out.append((fx, fy, ux - fx, fh))
        if ux + uw < fx + fw: out.append((ux + uw, fy, fx + fw - ux - uw, fh))
        if uy > fy: out.append((fx, fy, fw, uy - fy))
        if uy + uh < fy + fh: out.append((fx, uy + uh, fw, fy + fh - uy - uh))
    pruned = []
    for i, a in enumerate(out):
        contained = any(j != i and b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2]
                        and a[1] + a[3] <= b[1] + b[3] and (b != a or j < i) for j, b in enumerate(out))
        if not contained:
            pruned.append(a)
    return pruned


def _place_all(order, heuristic):
    free = [(2, 2, W - 2, H - 2)]  # footprints carry the 2-pixel gap right and below
    frames = dict(FIXED)
    placed = []
    for x, y, w, h in FIXED.values():
        free = _split(free, (x, y, w + 2, h + 2))
        placed.append((x, y, w + 2, h + 2))
    for n in order:
        w, h = SIZES[n]
        best = None
        for fx, fy, fw, fh in free:
            if fw < w + 2 or fh < h + 2:
                continue
            if heuristic == "short side":
                score = (min(fw - w - 2, fh - h - 2), max(fw - w - 2, fh - h - 2))
            elif heuristic == "bottom left":
                score = (fy + h, fx)
            elif heuristic == "area":
                score = (fw * fh - (w + 2) * (h + 2), min(fw - w - 2, fh - h - 2))
            else:  # contact: hug the borders and the frames already placed
                x0, y0, x1, y1 = fx, fy, fx + w + 2, fy + h + 2
                touch = (h if x0 == 2 else 0) + (w if y0 == 2 else 0) + (h if x1 == W else 0) + (w if y1 == H else 0)
                for px, py, pw, ph in placed:
                    if px == x1 or px + pw == x0:
                        touch += max(0, min(y1, py + ph) - max(y0, py))
                    if py == y1 or py + ph == y0:
                        touch += max(0, min(x1, px + pw) - max(x0, px))
                score = (-touch, fy)
            if best is None or score < best[0]:
                best = (score, fx, fy)
        if best is None:
            return None
        frames[n] = (best[1], best[2], w, h)
        free = _split(free, (best[1], best[2], w + 2, h + 2))
        placed.append((best[1], best[2], w + 2, h + 2))
    return frames


def pack_interface(seed=3):
    rng = random.Random(seed)
    todo = [n for n in SIZES if n not in FIXED]
    keys = {"area": lambda n: -SIZES[n][0] * SIZES[n][1], "height": lambda n: -SIZES[n][1],
            "width": lambda n: -SIZES[n][0], "longest": lambda n: -max(SIZES[n])}
    for attempt in range(20000):
        heuristic = rng.choice(["short side", "bottom left", "area", "contact"])
        key = rng.choice(list(keys))
        noise = 0 if attempt < 16 else rng.uniform(0, 0.4)
        order = sorted(todo, key=lambda n: keys[key](n) * (1 + rng.uniform(-noise, noise)))
        frames = _place_all(order, heuristic)
        if frames:
            check(frames)
            return frames
    raise RuntimeError("cannot pack the interface sheet")


def check(frames):
    names = list(frames)
    for i, a in enumerate(names):
        x, y, w, h = frames[a]
        assert x >= 2 and y >= 2 and x + w <= W - 2 and y + h <= H - 2, a
        for b in names[i + 1:]:
            ox, oy, ow, oh = frames[b]
            assert x + w + 2 <= ox or ox + ow + 2 <= x or y + h + 2 <= oy or oy + oh + 2 <= y, (a, b)
