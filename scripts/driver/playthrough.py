"""Plays the shipped content level after level in one headless game process driven in lockstep, like
a player: PLAY in the lobby, the level (level.py), home from the result screen, the menu's purchases
(menu.py, when present), PLAY again. A lost level is tried again, up to MAX_TRIES times. Prints one line
a level and a summary:
    area A level L won|lost S s kills K coins C crystals X health H
"""

import argparse
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game as game_mod  # noqa: E402
import level as level_mod  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAX_TRIES = 5
STEP = 0.2  # game seconds a report
MENU_SECONDS = 120.0
TAG = re.compile(r"</?(color|b|i|size)(=[^>]*)?>")  # game seconds the menu may take to open a level before the run counts as stuck


def load_menu():
    """menu.between_levels, when scripts/driver/menu.py exists; else None."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "menu.py")
    if not os.path.exists(path):
        return None
    spec = importlib.util.spec_from_file_location("menu", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return getattr(module, "between_levels", None)


def area_levels(content):
    """Levels per area, from the content."""
    with open(os.path.join(content, "areas.json")) as f:
        areas = json.load(f)["GameAreasConfig"]
    return [len(a["AreaLevelsConfig"]) for a in areas]


def folder_bytes(path):
    total = 0
    for base, _, files in os.walk(path):
        for name in files:
            try:
                total += os.path.getsize(os.path.join(base, name))
            except OSError:
                pass
    return total


def log_tail(path, count=8):
    try:
        with open(path, "rb") as f:
            lines = f.read().decode("utf-8", "replace").splitlines()
    except OSError:
        return []
    return [TAG.sub("", line) for line in lines[-count:]]


def menu_tap(rep, taps):
    """The button a player taps in the menu to get to a level: PLAY; else whatever stands over the lobby
    (a video's close, a pop-up's close, a tutorial's one lit button); else the Battle tab."""
    on = [b for b in rep.buttons if b.interactable]
    for test in (lambda b: b.path.endswith("/PlayButton") or b.label.strip().upper() in ("PLAY", "PLAY AGAIN"),
                 lambda b: b.label.strip().lower() == "close",
                 lambda b: b.label.strip().lower() in ("x", "back", "not now", "ok")):
        found = [b for b in on if test(b)]
        if found:
            return found[0]
    lobby = next((b for b in on if b.path.endswith("/LobbyButton")), None)
    if lobby is not None and len(on) > 3:
        return lobby
    # A tutorial lights one button at a time: the one tapped least so far.
    return min(on, key=lambda b: taps.get(b.path, 0)) if on else None


def wait_for_level(g, rep, seconds, step=STEP):
    """From the menu: taps towards PLAY until the game scene opens; returns its first report, or None when
    no level opened in `seconds` of game time."""
    began = rep.time
    last_tap = -1e9
    taps = {}
    while rep.scene != "GameScene":
        if rep.time - began > seconds:
            return None
        b = menu_tap(rep, taps) if rep.time - last_tap >= 1.0 else None
        if b is not None:
            g.tap_button(b)
            taps[b.path] = taps.get(b.path, 0) + 1
            last_tap = rep.time
        rep = g.run(step)
    return rep


def main(argv=None):
    parser = argparse.ArgumentParser(prog="playthrough", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", type=int, default=20, help="levels to play (every try counts)")
    parser.add_argument("--data-dir", default="", help="the save folder (default: a fresh one)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--game", default="", help="the game executable (default: the release build)")
    parser.add_argument("--stats", default="", help="CSV file: one row a level")
    parser.add_argument("--log", default="", help="keep the game's log in this file")
    parser.add_argument("--step", type=float, default=STEP, help="game seconds between reports")
    args = parser.parse_args(argv)
    if args.levels < 0 or args.seed < 0:
        parser.error("--levels and --seed take numbers of 0 or more")

    binary = args.game
    if not binary:
        # Builds the release game (incrementally) without playing: scripts/play passes --help to the game.
        subprocess.run([os.path.join(ROOT, "scripts", "play"), "--help"], check=True, stdout=subprocess.DEVNULL)
        binary = os.path.join(ROOT, "build", "release", "wallwatch")
    if not os.access(binary, os.X_OK):
        print("playthrough: no game at %s" % binary, file=sys.stderr)
        return 2

    work = tempfile.mkdtemp(prefix="playthrough-")
    data = args.data_dir or os.path.join(work, "data")
    os.makedirs(data, exist_ok=True)
    log_path = args.log or os.path.join(work, "game.log")
    stderr_path = os.path.join(work, "game.stderr")
    levels = area_levels(os.path.join(ROOT, "content"))
    between_levels = load_menu()
    stats = open(args.stats, "w") if args.stats else None
    if stats:
        stats.write("index,area,level,result,seconds,peak_rss_kb,save_bytes\n")

    g = game_mod.Game(binary, data, args.seed, log_path=log_path, stderr_path=stderr_path)
    played = won = lost = kills = 0
    seconds = 0.0
    tried, tries = None, 0  # the level tried last and its tries in a row
    first_try = retried = gave_up = 0
    failure = None
    expected = (0, 0)
    try:
        rep = g.run(args.step)
        while played < args.levels:
            if rep.scene != "GameScene":
                if played > 0 and between_levels is not None:
                    try:
                        between_levels(g)
                    except game_mod.GameEnded:
                        raise
                    except Exception as e:  # the menu's purchases are extra: the run goes on without them
                        print("between levels: %s: %s" % (type(e).__name__, e), file=sys.stderr)
                    rep = g.last
                rep = wait_for_level(g, rep, MENU_SECONDS, args.step)
                if rep is None:
                    failure = "no level opened from the lobby in %d s; the log's last lines:" % MENU_SECONDS
                    break
            result = level_mod.play_level(g, rep, step=args.step)
            rep = result.report
            if result.area is None:
                result.area, result.level = expected
            if result.stuck or not result.ended:
                failure = "area %d level %d: %s; the log's last lines:" % (result.area + 1, result.level + 1,
                                                                          result.stuck or "no end")
                break
            area, index = result.area, result.level
            played += 1
            seconds += result.seconds
            kills += result.kills
            print(result.line(area, index), flush=True)
            # Tries of one level in a row; a level played again after a win (the lobby offers the last
            # area's levels again once every level is won) starts its count afresh.
            key = (area, index)
            tries = tries + 1 if key == tried else 1
            tried = key
            if result.won:
                won += 1
                if tries == 1:
                    first_try += 1
                else:
                    retried += 1
            else:
                lost += 1
            if stats:
                stats.write("%d,%d,%d,%s,%d,%d,%d\n" % (played, area + 1, index + 1,
                                                         "won" if result.won else "lost", round(result.seconds),
                                                         g.peak_rss_kb(), folder_bytes(data)))
                stats.flush()
            if result.won:
                tried = None
                # What the lobby should offer next, should the game scene not say.
                expected = (area, index + 1) if index + 1 < levels[area] or area + 1 >= len(levels) else (area + 1, 0)
            if not result.won and tries >= MAX_TRIES:
                gave_up += 1
                failure = "gave up area %d level %d after %d tries" % (area + 1, index + 1, tries)
                break
    except game_mod.GameEnded as e:
        failure = "the game ended: %s; its last lines:" % e
    status = g.quit()
    if failure is None and status != 0:
        failure = "the game exited with %d; its last lines:" % status
    if failure:
        print(failure)
        if failure.endswith(":"):
            for line in log_tail(stderr_path, 5) + log_tail(log_path):
                print("  " + line)
    print("played %d levels: won %d lost %d, %d s, kills %d; won first try %d, won after retries %d, given up %d"
          % (played, won, lost, round(seconds), kills, first_try, retried, gave_up))
    if stats:
        stats.close()
    if args.data_dir:
        print("save kept in %s" % data)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failure else 0


if __name__ == "__main__":
    sys.exit(main())
