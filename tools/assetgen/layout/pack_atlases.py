#!/usr/bin/env python3
"""Packs the atlas layouts once and writes them as constant tables into src/atlases/.

The written tables are the source of truth for the game and for assetgen, which paints every
sheet into them; this script is kept only to show how they were packed. Running it again
gives the same tables (every search is seeded)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import interface  # noqa: E402
import opponents  # noqa: E402

# Writes into src/atlases/, or into the folder given as the only argument (to compare).
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "..", "src", "atlases")

# The first opponent's sheet as drawn: name -> x, y, width, height, sourceX, sourceY.
FIGHTER01 = {
    "ko01": (770, 720, 256, 273, 126, 102), "ko02": (1028, 716, 260, 231, 107, 144),
    "ko03": (1796, 694, 250, 181, 103, 194), "ko04": (1796, 877, 240, 113, 81, 262),
    "ko05": (1028, 949, 236, 61, 95, 314), "punch01": (326, 361, 270, 355, 174, 20),
    "punch02": (758, 2, 310, 353, 167, 22), "punch03": (2, 2, 374, 357, 100, 18),
    "punch04": (378, 2, 378, 353, 89, 22), "punch05": (1070, 2, 312, 339, 108, 36),
    "punch06": (1384, 2, 318, 333, 104, 42), "punch07": (2, 714, 282, 327, 98, 48),
    "punch08": (1704, 2, 284, 337, 125, 38), "punch09": (2, 361, 322, 351, 153, 24),
    "punch10": (1126, 343, 260, 357, 173, 18), "punched01": (1538, 694, 256, 347, 169, 28),
    "punched02": (1290, 702, 246, 331, 165, 44), "punched03": (286, 718, 238, 321, 161, 54),
    "punched04": (526, 720, 242, 313, 158, 62), "stance01": (1648, 341, 256, 351, 173, 24),
    "stance02": (1388, 337, 258, 355, 171, 20), "stance03": (864, 357, 260, 357, 173, 18),
    "stance04": (598, 357, 264, 361, 171, 14),
}

CONTENT = {
    1: (2048, 1044), 2: (2022, 1038), 3: (2002, 1051), 4: (2018, 1049), 5: (2022, 1040),
    6: (2022, 1038), 7: (2022, 1046), 8: (2048, 1056), 9: (2022, 1042), 10: (2018, 1049),
    11: (2012, 1059), 12: (2048, 1037), 13: (2022, 1048), 14: (2044, 1045), 15: (2022, 1034),
    16: (2048, 1036), 17: (2048, 1040), 18: (2024, 1051), 19: (2022, 1050), 20: (2022, 1026),
    21: (2046, 1023), 22: (2022, 1030), 23: (2048, 1038), 24: (2048, 1035), 25: (2030, 1053),
    26: (2044, 1033), 27: (2036, 1053), 28: (2006, 1061), 29: (2022, 1024), 30: (2028, 1037),
}
RIGHT_EDGE = {n: right for n, _, right, _, _ in opponents.POSES}
POSE_NAMES = [p[0] for p in opponents.POSES]


def trimmed_rows(frames):
    """Opponent poses: every one stands on the bottom line of a 600 x 375 frame."""
    rows = []
    for name in sorted(frames):
        x, y, w, h = frames[name][:4]
        rows.append((name, x, y, w, h, RIGHT_EDGE[name] - w, 375 - h, 600, 375))
    return rows


def entry(row):
    name, *numbers = row
    return "    {\"%s\", %s}," % (name, ", ".join(str(v) for v in numbers))


def table(identifier, rows):
    lines = [f"constexpr std::array<FrameEntry, {len(rows)}> {identifier}{{{{"]
    lines += [entry(r) for r in rows]
    lines.append("}};")
    return "\n".join(lines)


HEADER = """// Where each frame lies in{what}.
// Packed once; assetgen paints the sheets into exactly these rectangles.

#include "atlases/AtlasTables.h"

#include <array>

namespace atlases::tables {{

namespace {{

"""


def write(filename, what, body):
    with open(os.path.join(OUT, filename), "w") as f:
        f.write(HEADER.format(what=what) + body)


def opponent_file(filename, what, function, numbers):
    tables = []
    for k in numbers:
        W, H = CONTENT[k]
        if k == 1:
            frames = {n: v[:4] for n, v in FIGHTER01.items()}
            for n, v in FIGHTER01.items():
                assert v[4] == RIGHT_EDGE[n] - v[2] and v[5] == 375 - v[3], n
        else:
            # The twenty-sixth opponent's poses end 14 short of its sheet's right edge.
            frames = opponents.pack_sheet(k, POSE_NAMES, W, H, right_extent=2030 if k == 26 else None)
        opponents.check(frames, W, H)
        tables.append(table(f"fighter{k:02d}", trimmed_rows(frames)))
    first = numbers[0]
    body = "\n\n".join(tables) + "\n\n}  // namespace\n\n"
    body += f"const SheetInfo& {function}(int number) {{\n"
    body += f"    static const std::array<SheetInfo, {len(numbers)}> sheets{{{{\n"
    for k in numbers:
        W, H = CONTENT[k]
        body += f"        SheetInfo(fighter{k:02d}, {W}, {H}),\n"
    body += "    }};\n"
    body += f"    return sheets.at(static_cast<std::size_t>(number - {first}));\n}}\n\n"
    body += "}  // namespace atlases::tables\n"
    write(filename, what, body)


def animation_file():
    names = [n for n in POSE_NAMES if not n.startswith("ko")]
    frames = opponents.pack_sheet(101, names, 2004, 1041)
    old = {}
    x = 2
    for name, h in zip(["stance01", "stance02", "stance03", "stance04"], [351, 355, 357, 361]):
        w = dict((p[0], p[1]) for p in opponents.POSES)[name]
        old[name] = (x, 2, w, h)
        x += w + 2
    opponents.check(old, 1048, 365)
    body = table("animationFrames", trimmed_rows(frames)) + "\n\n"
    body += table("animationOldFrames", trimmed_rows(old)) + "\n\n}  // namespace\n\n"
    body += "const SheetInfo& animation() {\n    static const SheetInfo sheet(animationFrames, 2004, 1041);\n    return sheet;\n}\n\n"
    body += "const SheetInfo& animationOld() {\n    static const SheetInfo sheet(animationOldFrames, 1048, 365);\n    return sheet;\n}\n\n"
    body += "}  // namespace atlases::tables\n"
    write("AnimationFrames.cpp", " the sheets \"animation\" and \"animation_old\"", body)


def numbers_file():
    digit = {"1": 4, "2": 8, "4": 8, "7": 8}
    rows = []
    x = 2
    for n in range(1, 31):
        s = str(n)
        w = sum(digit.get(c, 9) for c in s) + len(s) - 1
        h = 18 if any(c in "035689" for c in s) else 17
        rows.append((f"{n:02d}", x, 2, w, h))
        x += w + 2
    assert x == 458 and all(4 <= r[3] <= 19 for r in rows)
    body = table("numeralFrames", rows) + "\n\n}  // namespace\n\n"
    body += "const SheetInfo& numbers() {\n    static const SheetInfo sheet(numeralFrames, 458, 22);\n    return sheet;\n}\n\n"
    body += "}  // namespace atlases::tables\n"
    write("NumeralFrames.cpp", " the numerals sheet", body)


def interface_file():
    frames = interface.pack_interface()
    rows = []
    for name in sorted(frames):
        x, y, w, h = frames[name]
        if name == "starbanner":
            rows.append((name, x, y, w, h) + interface.STARBANNER_SOURCE)
        else:
            rows.append((name, x, y, w, h))
    body = table("interfaceFrames", rows) + "\n\n}  // namespace\n\n"
    body += "const SheetInfo& interfaceSheet() {\n    static const SheetInfo sheet(interfaceFrames, 1011, 950);\n    return sheet;\n}\n\n"
    body += "}  // namespace atlases::tables\n"
    write("InterfaceFrames.cpp", " \"sprites/uispritesheet.png\"", body)


if __name__ == "__main__":
    interface_file()
    numbers_file()
    animation_file()
    opponent_file("LocalOpponentFrames.cpp", " \"fighter01.png\" to \"fighter10.png\"", "localOpponent", range(1, 11))
    opponent_file("NationalOpponentFrames.cpp", " \"fighter11.png\" to \"fighter20.png\"", "nationalOpponent", range(11, 21))
    opponent_file("WorldOpponentFrames.cpp", " \"fighter21.png\" to \"fighter30.png\"", "worldOpponent", range(21, 31))
