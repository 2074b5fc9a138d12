#!/usr/bin/env python3
"""Prints the benchmark figures of one bench/run as one Markdown table: each figure beside
its goal (where it has one) and its reference."""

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
    # A fixed iteration count shows in the name ("X/iterations:300/manual_time"); the table
    # names each benchmark without it.
    return {re.sub(r"/iterations:\d+", "", run["name"]): run for run in runs
            if run.get("run_type", "iteration") == "iteration" and not run.get("error_occurred")}


def ms(run, key="real_time"):
    value = run[key]
    unit = run.get("time_unit", "ns")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit] if key in ("real_time", "cpu_time") else 1.0
    return value * scale


def files_text(count):
    return f"{count:.0f} file" + ("" if round(count) == 1 else "s")


def fmt(value, digits=2):
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.{digits}f}"


def figure(folder, name, key):
    """A "KEY number" line of a text report, or None."""
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path) as f:
        text = f.read()
    match = re.search(r"^" + key + r" (\d+)", text, re.MULTILINE)
    return int(match.group(1)) if match else None


def peak(folder, name):
    return figure(folder, name, "PEAK_RSS_KIB")


def verdict(met):
    return "met" if met else "NOT met"


def lighthouse_rows(folder):
    """The outside audit's mobile scores (bench/web/lighthouse.mjs), when it ran."""
    path = os.path.join(folder, "lighthouse.json")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        audit = json.load(f)
    met = (audit["performance"] >= 90 and audit["accessibility"] >= 95 and audit["best_practices"] >= 100
           and audit["seo"] >= 100)
    lost = "; ".join(audit.get("lost_points", [])) or "none"
    return [("Web: Lighthouse mobile scores (performance, accessibility, best practices, SEO)",
             f"{audit['performance']:.0f}, {audit['accessibility']:.0f}, {audit['best_practices']:.0f}, "
             f"{audit['seo']:.0f}",
             f">= 90, >= 95, 100, 100: {verdict(met)}",
             f"total blocking time {fmt(audit['total_blocking_time_ms'])} ms, largest contentful paint "
             f"{fmt(audit['largest_contentful_paint_ms'])} ms",
             f"Lighthouse {audit['lighthouse_version']}, median of {audit['runs']} runs, simulated slow 4G and 4x CPU; "
             f"lost points: {lost}")]


WINDOW_SCREENS = ["main menu", "bout selection local", "bout selection national", "bout selection world",
                  "poster", "tutorial", "stats", "match (every bout)"]


def megabytes(count):
    return f"{count / 1e6:.2f} MB"


def web_rows(folder):
    """The web build's figures (bench/web/run.js), when it ran."""
    path = os.path.join(folder, "web.json")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        web = json.load(f)
    slowed = f"Chromium, {web['cpu_slowdown']}x CPU slowdown, {web['link']}"
    rows = []
    # Each link's first visit, revisit, bytes before the first frame and longest task after
    # a tap on LOCAL (medians of the runs), against the goals of that link.
    goals = {"fast": {"first": 1500, "again": 500}, "slow": {"first": 7000, "again": None}}
    for name, link in web.get("links", {}).items():
        on = f"Chromium, {web['cpu_slowdown']}x CPU slowdown, {link['link']}"
        goal = goals.get(name, {"first": None, "again": None})
        first = link["first_visit_median_ms"]
        rows.append((f"Web ({link['link']}): first visit to the first menu frame",
                     f"median {fmt(first)} ms of {len(link['first_visit_ms'])} (worst {fmt(max(link['first_visit_ms']))} ms)",
                     f"<= {goal['first'] / 1000:g} s: {verdict(first <= goal['first'])}" if goal["first"] else "", "",
                     f"{on}; new profile; navigation start to the first frame showing a screen"))
        again = link["revisit_median_ms"]
        rows.append((f"Web ({link['link']}): revisit to the first menu frame",
                     f"median {fmt(again)} ms of {len(link['revisit_ms'])} (worst {fmt(max(link['revisit_ms']))} ms)",
                     f"<= {goal['again'] / 1000:g} s: {verdict(again <= goal['again'])}" if goal["again"] else "", "",
                     f"{on}; same profile; {link.get('bytes_before_first_frame_revisit', 0) / 1e3:.1f} kB over the network"))
        sent = link["bytes_before_first_frame_median"]
        rows.append((f"Web ({link['link']}): bytes fetched before the first menu frame",
                     f"median {megabytes(sent)}", f"<= 1.2 MB: {verdict(sent <= 1.2e6)}", "",
                     "over the network, served gzipped where not compressed already"))
        if link.get("longest_task_after_local_ms"):
            task = link["longest_task_after_local_median_ms"]
            rows.append((f"Web ({link['link']}): longest main-thread task after a tap on LOCAL at the first frame",
                         f"median {fmt(task)} ms (worst {fmt(max(link['longest_task_after_local_ms']))} ms)",
                         f"<= 200 ms: {verdict(task <= 200)}", "",
                         f"{on}; long tasks (over 50 ms) until the bout selection has shown a second; it came "
                         f"{fmt(link['local_to_bout_selection_median_ms'])} ms after the tap (median)"))
    rows.append(("Web: files before the first menu frame (first visit, first link)",
                 f"{megabytes(web['unpacked_bytes_before_first_frame'])} unpacked", "", "",
                 f"{web['files_before_first_frame']} files"))
    if "bytes_in_all" in web:
        rows.append(("Web: bytes fetched in all, first visit to bout 1's match",
                     f"{megabytes(web['bytes_in_all'])} ({megabytes(web['unpacked_bytes_in_all'])} unpacked)", "",
                     "", f"{web['files_in_all']} files"))
    rows.append(("Web: the .wasm", f"{megabytes(web['wasm_bytes'])}, {megabytes(web['wasm_gzip_bytes'])} gzipped",
                 "", "", ", ".join(web.get("wasm_files", []))))
    if "match_fps" in web:
        rows.append(("Web: frames a second in bout 1's match", f"{fmt(web['match_fps'])}",
                     f"60: {verdict(web['match_fps'] >= 59)}",
                     f"with the slowdown: {fmt(web['match_fps_slowed'])}; a bare WebGL page of the same shape: "
                     f"{fmt(web.get('bare_webgl_fps', 0))}",
                     f"animation frames over 5 s; {fmt(web['match_drawn_fps'])} of them drew "
                     f"({fmt(web['match_drawn_fps_slowed'])} slowed); longest {fmt(web['match_longest_frame_ms'])} ms "
                     f"({fmt(web['match_longest_frame_slowed_ms'])} ms slowed); software WebGL"))
        rows.append(("Web: longest frame, from leaving the tutorial through the poster into the match",
                     f"{fmt(web['longest_frame_entering_match_ms'])} ms", "", "",
                     f"{slowed}; from the start of one animation frame to the next; longest frame's own work "
                     f"{fmt(web['longest_callback_entering_match_ms'])} ms"))
    return rows


def main(folder):
    rows = []
    window = load(folder, "window")
    match = load(folder, "match")
    in_memory = load(folder, "match-in-memory")
    saves = load(folder, "saves")

    enter = load(folder, "window-enter").get("WindowEnterEveryScreen")

    paired = window.get("LaunchPairedWithBareProgram/manual_time")
    if paired:
        ratio = paired["ratio_median"]
        rows.append(("Launch to the first presented main-menu frame, whole programs side by side (640x960)",
                     f"median {fmt(paired['game_median_ms'])} ms, worst {fmt(paired['game_worst_ms'])} ms; "
                     f"{ratio:.2f}x the bare program",
                     f"<= 1.15x: {verdict(ratio <= 1.15)}",
                     f"bare SDL program (same window and renderer, SDL_ttf and SDL_mixer started, one textured "
                     f"draw): median {fmt(paired['bare_median_ms'])} ms",
                     f"spawn to exit: game {fmt(paired['game_exit_median_ms'])} ms, bare "
                     f"{fmt(paired['bare_exit_median_ms'])} ms; median of paired ratios"))
    if enter:
        between = enter.get("longest_turn_between_entries_ms")
        for screen in WINDOW_SCREENS:
            key = screen.replace(" ", "_")
            if key + "_worst_ms" not in enter:
                continue
            worst = enter[key + "_worst_ms"]
            median = enter[key + "_median_ms"]
            met = worst <= 33 and median <= FRAME_BUDGET_MS
            rows.append((f"Entering {screen} in the window, on the roads the game takes",
                         f"median {fmt(median)} ms, p99 {fmt(enter[key + '_p99_ms'])} ms, "
                         f"worst {fmt(worst)} ms",
                         f"worst <= 33 ms, median <= 16.7 ms: {verdict(met)}", "",
                         "tap to the end of the first frame presented, vsync off"))
        if between is not None:
            rows.append(("Longest turn of the frame loop between screen entries, in the window",
                         f"{fmt(between)} ms", "", "",
                         "what a screen left gives back goes in these turns, a few textures each"))
    idle = load(folder, "window-idle")
    for name, title in (("WindowIdleMainMenu", "main menu"), ("WindowIdleBoutSelection", "bout selection")):
        run = idle.get(name)
        if run:
            pct = run["cpu_pct_of_one_core"]
            rows.append((f"CPU on the idle {title} in the window, whole process",
                         f"{pct:.1f}% of one core", f"<= 5%: {verdict(pct <= 5)}", "",
                         f"getrusage over {run['measured_ms'] / 1000:.1f} s of nobody touching it; "
                         f"{run['frames_drawn']:.0f} frames drawn meanwhile"))
    window_peak = peak(folder, "memory-window.txt")
    bare_peak = figure(folder, "memory-window.txt", "BARE_PEAK_RSS_KIB")
    first_menu = figure(folder, "memory-window.txt", "FIRST_MENU_RSS_KIB")
    last_menu = figure(folder, "memory-window.txt", "LAST_MENU_RSS_KIB")
    floor = figure(folder, "memory-window.txt", "FLOOR_KIB")
    most_on_screen = figure(folder, "memory-window.txt", "MOST_ON_SCREEN_KIB")
    if window_peak and bare_peak and floor and most_on_screen is not None:
        above = (window_peak - floor) / 1024
        at_peak = figure(folder, "memory-window.txt", "ON_SCREEN_AT_PEAK_KIB")
        held = figure(folder, "memory-window.txt", "TEXTURES_HELD_AT_PEAK_KIB")
        rows.append(("Peak memory, windowed run of bouts 1-8, 21-23, 41-42, against its floor",
                     f"{window_peak / 1024:.1f} MiB, {above:+.1f} MiB above the floor of {floor / 1024:.1f} MiB",
                     f"<= 20 MiB above: {verdict(above <= 20)}",
                     f"floor: bare SDL program {bare_peak / 1024:.1f} MiB + the most textures on screen at once "
                     f"{most_on_screen / 1024:.1f} MiB",
                     "ru_maxrss" + (f"; at the peak {at_peak / 1024:.1f} MiB on screen, {held / 1024:.1f} MiB of "
                                    "textures held" if at_peak is not None and held is not None else "")))
    elif window_peak and bare_peak:
        ratio = window_peak / bare_peak
        rows.append(("Peak memory, windowed run of bouts 1-8, 21-23, 41-42",
                     f"{window_peak / 1024:.1f} MiB, {ratio:.2f}x the bare program", "",
                     f"bare SDL program: {bare_peak / 1024:.1f} MiB", "ru_maxrss"))
    if first_menu and last_menu:
        growth = last_menu / first_menu - 1
        rows.append(("Main menu after that run against its first visit",
                     f"{last_menu / 1024:.1f} MiB against {first_menu / 1024:.1f} MiB ({growth * 100:+.1f}%)",
                     f"within 10%: {verdict(abs(growth) <= 0.10)}", "", "resident memory on the menu"))
    busiest = window.get("WindowMatchFrameEveryEffect/vsync:0/real_time")
    if busiest:
        cpu = ms(busiest, "cpu_time")
        rows.append(("Busiest match frame in the window, main-thread CPU", f"{fmt(cpu)} ms",
                     f"< 2 ms: {verdict(cpu < 2)}", f"wall time {fmt(ms(busiest))} ms a frame without vsync",
                     "software GL draws on threads of its own"))

    launch = window.get("LaunchToFirstMenuFrame/manual_time")
    bare = window.get("BareWindowFirstFrame/manual_time")
    if launch and bare:
        rows.append(("Launch to the first presented main-menu frame (in process, window 640x960)",
                     f"median {fmt(launch['median_ms'])} ms, worst {fmt(launch['worst_ms'])} ms", "",
                     f"bare SDL window + 1 frame: median {fmt(bare['median_ms'])} ms",
                     f"window+renderer+fonts+mixer {fmt(launch['window_ms'])} ms, start-up "
                     f"{fmt(launch['startup_ms'])} ms, first frame {fmt(launch['first_frame_ms'])} ms"))
    game = window.get("ProcessGameOneFrame/manual_time")
    bare_process = window.get("ProcessBareWindowOneFrame/manual_time")
    if game and bare_process:
        rows.append(("Game binary `--frames 1`, exec to exit",
                     f"median {fmt(game['median_ms'])} ms, worst {fmt(game['worst_ms'])} ms", "",
                     f"bare SDL program: median {fmt(bare_process['median_ms'])} ms",
                     "includes process start, linking and shutdown"))

    quit = window.get("QuitToProcessGone/manual_time")
    if quit:
        rows.append(("Quit to process gone (menu up, saves on disk)",
                     f"median {fmt(quit['median_ms'])} ms, worst {fmt(quit['worst_ms'])} ms",
                     f"<= 500 ms: {verdict(quit['worst_ms'] <= 500)}", "",
                     "from the quit request the game logs to its exit: saves flushed, audio, window and SDL closed"))

    entry = match.get("EnterMatchEveryBout/manual_time")
    if entry:
        rows.append(("Entering the match screen, each of the 60 bouts (headless)",
                     f"median {fmt(entry['median_ms'], 3)} ms, worst {fmt(entry['worst_ms'])} ms", "",
                     "",
                     f"worst on a repeat visit {fmt(entry['worst_repeat_ms'], 3)} ms; the first visit of a group "
                     "shows its new-move notice and saves 2 files"))

    busy = match.get("MatchFrameEveryEffect/41")
    rest = match.get("MatchFrameAtRest/41")
    if busy:
        cpu = ms(busy, "cpu_time")
        rows.append(("Match frame, every effect on screen: advance + render, CPU (headless)",
                     f"{fmt(cpu * 1e3)} us ({cpu / FRAME_BUDGET_MS * 100:.2f}% of 16.7 ms)", "",
                     f"at rest: {fmt(ms(rest, 'cpu_time') * 1e3)} us" if rest else "",
                     f"{busy['draws_per_frame']:.0f} draws a frame"))
    for vsync in ("0", "1"):
        run = window.get(f"WindowMatchFrameEveryEffect/vsync:{vsync}/real_time")
        if run:
            rows.append((f"Match frame, every effect, in the window ({run.get('label', '')})",
                         f"{fmt(ms(run))} ms a frame, main-thread CPU {fmt(ms(run, 'cpu_time'))} ms", "",
                         "", "virtual X display: software GL, not a phone GPU"))

    for source, where in ((match, "saves on disk"), (in_memory, "saves in memory")):
        for bout in ("1", "21", "41"):
            run = source.get(f"WholeBout/{bout}/real_time")
            if run:
                goal = f">= 5,000/s: {verdict(run['bouts_per_s'] >= 5000)}" if where == "saves in memory" else ""
                rows.append((f"Whole bout {bout}, headless, full speed ({where}, {run.get('label', '')})",
                             f"{fmt(run['bouts_per_s'])} bouts/s", goal,
                             f"{fmt(run['speedup_x'])}x game time",
                             f"{fmt(run['game_s_per_bout'])} s of game time, {fmt(run['moves_per_bout'])} moves"))
        run = source.get("WholeBoutAllSixty/real_time")
        if run:
            rows.append((f"All 60 bouts in turn, headless ({where}, {run.get('label', '')})",
                         f"{fmt(run['bouts_per_s'])} bouts/s", "", "",
                         f"{fmt(run['game_s_per_bout'])} s of game time a bout, {fmt(run['won_pct'])}% won"))

    names = {
        "SaveOneHit/manual_time": "Saves of one hit (4 damage tables and the moves table), game thread",
        "SaveOneHitOnDisk/manual_time": "Saves of one hit, until wholly on the disk",
        "HitHandOverToDurable/manual_time": "Saves of one hit, hand-over to durable",
        "HitHandOverToDurableBusyCores/manual_time": "Saves of one hit, hand-over to durable, every core busy",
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
            goal = ""
            if "OnDisk" in key:
                note = "writer batch: journal, fsync, rename, folder fsync; files, fsync each, folder fsync; journal removed"
            elif "Durable" in key:
                note = "journal flushed and renamed, folder fsync, files replaced"
            elif "Plain" not in key:
                note = "handed over to the save writer as one group"
                if key.startswith("SaveOneHit/"):
                    goal = f"<= 0.1 ms: {verdict(run['median_ms'] <= 0.1)}"
            shown = f"median {fmt(run['median_ms'])} ms, worst {fmt(run['worst_ms'])} ms"
            if "p99_ms" in run:
                shown = f"median {fmt(run['median_ms'])} ms, p99 {fmt(run['p99_ms'])} ms, worst {fmt(run['worst_ms'])} ms"
            rows.append((f"{title} ({run.get('label', '')})", shown, goal, files_text(run['files_per_op']), note))

    decode = load(folder, "decode")
    sheet_now = decode.get("SheetDecode/now/game")
    sheet_before = decode.get("SheetDecode/before/sdl_image")
    if sheet_now and sheet_before:
        cross = [(decode.get("SheetDecode/now/sdl_image"), "this file read by SDL_image"),
                 (decode.get("SheetDecode/before/game"), "the file as before read by the game's decoder")]
        rows.append(("Interface sheet decode (2022x1900, @2x), one decode",
                     f"{fmt(ms(sheet_now, 'cpu_time'))} ms, file {sheet_now['file_kib']:.0f} KiB", "",
                     f"before (SDL_image, the file as written before): {fmt(ms(sheet_before, 'cpu_time'))} ms, "
                     f"file {sheet_before['file_kib']:.0f} KiB",
                     "; ".join(f"{what}: {fmt(ms(run, 'cpu_time'))} ms" for run, what in cross if run)
                     + "; CPU time"))
    assets = decode.get("AssetFolderSize")
    if assets:
        rows.append(("Asset folder, total size", f"{assets['folder_mib']:.1f} MiB", "",
                     f"before: {assets['folder_before_mib']:.1f} MiB",
                     f"{assets['png_files']:.0f} PNG files, each also written as before for the reference"))

    for name, title in (("memory.txt", "headless, bouts 1, 21 and 41"),):
        kib = peak(folder, name)
        if kib is not None:
            rows.append((f"Peak memory, one run ({title})", f"{kib / 1024:.1f} MiB", "", "", "ru_maxrss"))

    rows.extend(web_rows(folder))
    rows.extend(lighthouse_rows(folder))

    print("| Measure | Figure | Goal | Reference | Notes |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
