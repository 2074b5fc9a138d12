#!/usr/bin/env python3
"""Prints the benchmark figures of one bench/run as a Markdown table."""

import json
import os
import re
import sys

FRAME_BUDGET_MS = 1000.0 / 60.0


def load(folder, name):
    path = os.path.join(folder, name + ".json")
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        runs = json.load(f).get("benchmarks", [])
    return {run["name"]: run for run in runs
            if run.get("run_type", "iteration") == "iteration" and not run.get("error_occurred")}


def ms(run, key="real_time"):
    value = run[key]
    unit = run.get("time_unit", "ns")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit] if key in ("real_time", "cpu_time") else 1.0
    return value * scale


def fmt(value, digits=2):
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.{digits}f}"


def peak(folder, name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path) as f:
        text = f.read()
    match = re.search(r"PEAK_RSS_KIB (\d+)", text)
    return int(match.group(1)) if match else None


def main(folder):
    rows = []
    window = load(folder, "window")
    match = load(folder, "match")
    in_memory = load(folder, "match-in-memory")
    saves = load(folder, "saves")

    launch = window.get("LaunchToFirstMenuFrame/manual_time")
    bare = window.get("BareWindowFirstFrame/manual_time")
    if launch and bare:
        rows.append(("Launch to the first presented main-menu frame (in process, window 640x960)",
                     f"median {fmt(launch['median_ms'])} ms, worst {fmt(launch['worst_ms'])} ms",
                     f"bare SDL window + 1 frame: median {fmt(bare['median_ms'])} ms",
                     f"window+renderer+fonts+mixer {fmt(launch['window_ms'])} ms, start-up "
                     f"{fmt(launch['startup_ms'])} ms, first frame {fmt(launch['first_frame_ms'])} ms"))
    game = window.get("ProcessGameOneFrame/manual_time")
    bare_process = window.get("ProcessBareWindowOneFrame/manual_time")
    if game and bare_process:
        rows.append(("Game binary `--frames 1`, exec to exit",
                     f"median {fmt(game['median_ms'])} ms, worst {fmt(game['worst_ms'])} ms",
                     f"bare SDL program: median {fmt(bare_process['median_ms'])} ms",
                     "includes process start, linking and shutdown"))

    entry = match.get("EnterMatchEveryBout/manual_time")
    if entry:
        rows.append(("Entering the match screen, each of the 60 bouts (headless)",
                     f"median {fmt(entry['median_ms'], 3)} ms, worst {fmt(entry['worst_ms'])} ms",
                     "",
                     f"worst on a repeat visit {fmt(entry['worst_repeat_ms'], 3)} ms; the first visit of a group "
                     "shows its new-move notice and saves 2 files"))

    busy = match.get("MatchFrameEveryEffect/41")
    rest = match.get("MatchFrameAtRest/41")
    if busy:
        cpu = ms(busy, "cpu_time")
        rows.append(("Match frame, every effect on screen: advance + render, CPU (headless)",
                     f"{fmt(cpu * 1e3)} us ({cpu / FRAME_BUDGET_MS * 100:.2f}% of 16.7 ms)",
                     f"at rest: {fmt(ms(rest, 'cpu_time') * 1e3)} us" if rest else "",
                     f"{busy['draws_per_frame']:.0f} draws a frame"))
    for vsync in ("0", "1"):
        run = window.get(f"WindowMatchFrameEveryEffect/vsync:{vsync}/real_time")
        if run:
            rows.append((f"Match frame, every effect, in the window ({run.get('label', '')})",
                         f"{fmt(ms(run))} ms a frame, main-thread CPU {fmt(ms(run, 'cpu_time'))} ms",
                         "", "virtual X display: software GL, not a phone GPU"))

    for source, where in ((match, "saves on disk"), (in_memory, "saves in memory")):
        for bout in ("1", "21", "41"):
            run = source.get(f"WholeBout/{bout}/real_time")
            if run:
                rows.append((f"Whole bout {bout}, headless, full speed ({where}, {run.get('label', '')})",
                             f"{fmt(run['bouts_per_s'])} bouts/s",
                             f"{fmt(run['speedup_x'])}x game time",
                             f"{fmt(run['game_s_per_bout'])} s of game time, {fmt(run['moves_per_bout'])} moves"))
        run = source.get("WholeBoutAllSixty/real_time")
        if run:
            rows.append((f"All 60 bouts in turn, headless ({where}, {run.get('label', '')})",
                         f"{fmt(run['bouts_per_s'])} bouts/s", "",
                         f"{fmt(run['game_s_per_bout'])} s of game time a bout, {fmt(run['won_pct'])}% won"))

    names = {
        "SaveOneHit/manual_time": "Saves of one hit (4 damage tables), game thread",
        "SaveOneHitOnDisk/manual_time": "Saves of one hit, until on the disk",
        "SaveOneResult/manual_time": "Saves of one result (win, rounds and level tables), game thread",
        "SaveOneResultOnDisk/manual_time": "Saves of one result, until on the disk",
        "SaveOneMove/manual_time": "Save of one move (moves table), game thread",
        "SaveOneMoveOnDisk/manual_time": "Save of one move, until on the disk",
        "PlainWriteOneTable/manual_time": "For scale: one table written in place, no flush, no rename",
    }
    for key, title in names.items():
        run = saves.get(key)
        if run:
            note = ""
            if "OnDisk" in key:
                note = "writer batch: temp files, fsync each, rename, one folder fsync"
            elif "Plain" not in key:
                note = "handed over to the save writer thread"
            rows.append((f"{title} ({run.get('label', '')})",
                         f"median {fmt(run['median_ms'])} ms, worst {fmt(run['worst_ms'])} ms",
                         f"{run['files_per_op']:.0f} files", note))

    for name, title in (("memory.txt", "headless"), ("memory-window.txt", "window, textures decoded")):
        kib = peak(folder, name)
        if kib is not None:
            rows.append((f"Peak memory, one run playing bouts 1, 21 and 41 ({title})", f"{kib / 1024:.1f} MiB",
                         "", "ru_maxrss"))

    print("| Measure | Figure | Reference | Notes |")
    print("|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
