#!/usr/bin/env python3
"""Checks that every #include under src/ points down the layers, never up.

    engine < atlases < game (shared state) < progress < match, screens < app

The match never includes a screen (screens may name the match's images), nothing
below the app includes SDL, and nothing in the engine outside engine/sdl includes
engine/sdl (the rest of the engine is backend-free). Prints each offending line and
exits 1 if there is one.
"""
import pathlib
import re
import sys

RANK = {"engine": 0, "atlases": 1, "game": 2, "progress": 3, "match": 4, "screens": 4, "app": 5}
INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer_of(path: pathlib.Path, src: pathlib.Path) -> str | None:
    parts = path.relative_to(src).parts
    return parts[0] if len(parts) > 1 and parts[0] in RANK else None


def problems(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = layer_of(path, src)
        if layer is None:
            continue
        in_sdl_backend = path.relative_to(src).parts[:2] == ("engine", "sdl")
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            top = target.split("/")[0]
            where = f"{path.relative_to(src.parent)}:{number}: {line.strip()}"
            if top in RANK and RANK[top] > RANK[layer]:
                yield f"{where}  ({layer} must not include {top})"
            elif layer == "match" and top == "screens":
                yield f"{where}  (the match never includes a screen)"
            elif top.startswith("SDL") and not in_sdl_backend:
                yield f"{where}  (only engine/sdl speaks to SDL)"
            elif layer == "engine" and target.startswith("engine/sdl/") and not in_sdl_backend:
                yield f"{where}  (only engine/sdl includes engine/sdl)"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2] / "src")
    found = list(problems(src))
    for line in found:
        print(line)
    print(f"layers: {len(found)} include(s) against the layers" if found else "layers: every include points down")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
