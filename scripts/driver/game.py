"""The lockstep drive protocol of the game (`wallwatch --headless --drive`), from the driver's side.

The game runs no frame until told to: each `run` answers with one report of the scene (log lines since
the last report, the hero, the danger zones, the buttons on screen). Python 3 standard library only.
"""

import os
import select
import shlex
import subprocess
import time


class GameEnded(Exception):
    """The game process ended (or broke the protocol) while the driver waited for a report."""


class Danger:
    __slots__ = ("kind", "x", "z", "radius", "sx", "sy", "sr")

    def __init__(self, kind, x, z, radius, sx, sy, sr):
        self.kind, self.x, self.z, self.radius = kind, x, z, radius
        self.sx, self.sy, self.sr = sx, sy, sr

    def __repr__(self):
        return "Danger(%s %.1f,%.1f r%.1f)" % (self.kind, self.x, self.z, self.radius)


class Enemy:
    __slots__ = ("name", "x", "y", "z", "health", "targetable", "sx", "sy")

    def __init__(self, name, x, y, z, health, targetable, sx, sy):
        self.name, self.x, self.y, self.z, self.health = name, x, y, z, health
        self.targetable, self.sx, self.sy = targetable, sx, sy

    def __repr__(self):
        return "Enemy(%s %.1f,%.1f,%.1f hp%d%s)" % (self.name, self.x, self.y, self.z, self.health,
                                                   "" if self.targetable else " untargetable")


class Button:
    __slots__ = ("path", "sx", "sy", "w", "h", "interactable", "label")

    def __init__(self, path, sx, sy, w, h, interactable, label):
        self.path, self.sx, self.sy, self.w, self.h = path, sx, sy, w, h
        self.interactable, self.label = interactable, label

    @property
    def centre(self):
        return (self.sx + self.w / 2.0, self.sy + self.h / 2.0)

    def matches(self, text):
        text = text.lower()
        return text in self.path.lower() or text in self.label.lower()

    def __repr__(self):
        return "Button(%s %r %s)" % (self.path, self.label, "on" if self.interactable else "off")


class Text:
    """A label on screen: what a player reads (prices, levels, counters)."""
    __slots__ = ("path", "sx", "sy", "w", "h", "text")

    def __init__(self, path, sx, sy, w, h, text):
        self.path, self.sx, self.sy, self.w, self.h, self.text = path, sx, sy, w, h, text

    def __repr__(self):
        return "Text(%s %r)" % (self.path, self.text)


class Report:
    def __init__(self):
        self.time = 0.0
        self.scene = ""
        self.logs = []
        self.level = None  # (area, level), 0-based, in the game scene
        self.hero = None  # (x, y, z, health, max health)
        self.hero_screen = None  # (sx, sy)
        self.hero_axes = None  # screen pixels a metre along world x and z: ((xx, xy), (zx, zy))
        self.enemies = []
        self.dangers = []
        self.buttons = []
        self.texts = []
        self.errors = []  # the game's answers to malformed commands

    def button(self, text, interactable=True):
        """The first button whose path or label contains `text` (case-insensitive); with `interactable`
        only one a tap reaches now."""
        for b in self.buttons:
            if b.matches(text) and (b.interactable or not interactable):
                return b
        return None

    def has_log(self, text):
        return any(text in line for line in self.logs)


def parse_report(lines):
    """A Report from the lines of one block (from `report` to `end`, both included or not)."""
    rep = Report()
    for line in lines:
        word, _, rest = line.partition(" ")
        if word == "report":
            t, _, scene = rest.partition(" ")
            rep.time = float(t)
            rep.scene = scene
        elif word == "log":
            rep.logs.append(rest)
        elif word == "level":
            a, l = rest.split()
            rep.level = (int(a), int(l))
        elif word == "hero":
            x, y, z, hp, mhp = rest.split()
            rep.hero = (float(x), float(y), float(z), int(hp), int(mhp))
        elif word == "heroscreen":
            sx, sy = rest.split()
            rep.hero_screen = (float(sx), float(sy))
        elif word == "heroaxes":
            xx, xy, zx, zy = map(float, rest.split())
            rep.hero_axes = ((xx, xy), (zx, zy))
        elif word == "enemy":
            f = rest.split()
            rep.enemies.append(Enemy(f[0], float(f[1]), float(f[2]), float(f[3]), int(f[4]), f[5] == "1",
                                     float(f[6]), float(f[7])))
        elif word == "danger":
            f = rest.split()
            rep.dangers.append(Danger(f[0], *map(float, f[1:7])))
        elif word == "button":
            head, quote, label = rest.partition(' "')
            f = head.split()
            if len(f) != 6:
                continue
            rep.buttons.append(Button(f[0], float(f[1]), float(f[2]), float(f[3]), float(f[4]), f[5] == "1",
                                      label[:-1] if label.endswith('"') else label))
        elif word == "text":
            head, quote, text = rest.partition(' "')
            f = head.split()
            if len(f) == 5:
                rep.texts.append(Text(f[0], float(f[1]), float(f[2]), float(f[3]), float(f[4]),
                                      text[:-1] if text.endswith('"') else text))
        elif word == "error":
            rep.errors.append(rest)
    return rep


class Game:
    """One game process in drive mode."""

    def __init__(self, binary, data_dir, seed, screen=(1080, 1920), log_path=None, extra_env=None,
                 stderr_path=None, seconds_cap=None, extra_args=(), hang_seconds=300):
        self.screen = screen
        args = [binary, "--headless", "--drive", "--seed", str(seed), "--screen", "%dx%d" % screen,
                "--data-dir", data_dir]
        if log_path:
            args += ["--log", log_path]
        if seconds_cap:
            args += ["--seconds", str(seconds_cap)]
        args += list(extra_args)
        env = dict(os.environ)
        env.update(extra_env or {})
        self._stderr = open(stderr_path, "wb") if stderr_path else subprocess.DEVNULL
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr,
                                     env=env, bufsize=0)
        self._out = self.proc.stdout
        self._pending = []  # commands written since the last run
        self._buffer = b""  # output read but not yet taken as lines
        self.hang_seconds = hang_seconds
        self.last = None
        self.keys = set()  # keys held down now
        self.wall_started = time.monotonic()

    # Commands: queued, sent with the next run in one write.
    def send(self, line):
        self._pending.append(line)

    def tap(self, x, y):
        self.send("tap %.1f %.1f" % (x, y))

    def tap_button(self, button):
        x, y = button.centre
        self.tap(x, y)

    def down(self, x, y, pointer=0):
        self.send("down %.1f %.1f %d" % (x, y, pointer))

    def move(self, x, y, pointer=0):
        self.send("move %.1f %.1f %d" % (x, y, pointer))

    def up(self, x, y, pointer=0):
        self.send("up %.1f %.1f %d" % (x, y, pointer))

    def drag(self, x1, y1, x2, y2, seconds=0.2):
        self.send("swipe %.1f %.1f %.1f %.1f %.3f" % (x1, y1, x2, y2, seconds))

    def key(self, name, down):
        if down and name not in self.keys:
            self.keys.add(name)
            self.send("key %s down" % name)
        elif not down and name in self.keys:
            self.keys.discard(name)
            self.send("key %s up" % name)

    def hold_keys(self, names):
        """Holds exactly the keys in `names` (releases the others)."""
        for name in sorted(self.keys - set(names)):
            self.key(name, False)
        for name in sorted(set(names)):
            self.key(name, True)

    def press(self, name):
        self.send("press %s" % name)

    def run(self, seconds):
        """Runs the game for `seconds` of its time and returns the report."""
        self._pending.append("run %g" % seconds)
        data = ("\n".join(self._pending) + "\n").encode()
        self._pending = []
        try:
            self.proc.stdin.write(data)
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            self.proc.wait()
            raise GameEnded("the game ended (exit %s)" % self.proc.returncode)
        lines = []
        while True:
            line = self._read_line()
            if line.startswith("error "):
                lines.append(line)
                continue
            if not lines and not line.startswith("report "):
                continue
            if line == "end":
                break
            lines.append(line)
        self.last = parse_report(lines)
        return self.last

    def _read_line(self):
        """The next line of the game's output; GameEnded when it ends or sends nothing for a long while
        (a frame that never ends: the game hangs)."""
        while b"\n" not in self._buffer:
            ready, _, _ = select.select([self._out], [], [], self.hang_seconds)
            if not ready:
                raise GameEnded("no report for %d s of wall time: the game hangs" % self.hang_seconds)
            chunk = os.read(self._out.fileno(), 65536)
            if not chunk:
                self.proc.wait()
                raise GameEnded("the game ended (exit %s)" % self.proc.returncode)
            self._buffer += chunk
        raw, _, self._buffer = self._buffer.partition(b"\n")
        return raw.decode("utf-8", "replace")

    def quit(self, timeout=120):
        """Ends the run (a normal shut-down: saves flushed) and returns the exit status."""
        try:
            self.proc.stdin.write(b"quit\n")
            self.proc.stdin.close()
        except (BrokenPipeError, OSError, ValueError):
            pass
        try:
            status = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            status = self.proc.wait()
        if self._stderr is not subprocess.DEVNULL:
            self._stderr.close()
        return status

    def peak_rss_kb(self):
        """The game process's peak resident memory (VmHWM) in kB, or 0 when unknown."""
        try:
            with open("/proc/%d/status" % self.proc.pid) as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return 0

    def command_line(self):
        return " ".join(shlex.quote(a) for a in self.proc.args)
