"""Plays one level through the drive protocol like a player: taps what each pop-up needs (the free card
and the first video card, the wheel's spin and claim, a revive, the videos' close, the result's home),
keeps the hero out of the danger zones by the movement keys, and otherwise lets it stand and shoot.
"""

import math
import re

INCOME = re.compile(r"ADD INCOME FOR WAVE (Coins|Crystals)Income: (-?\d+)")
# Ground metres kept between the hero and a danger zone's edge.
MARGIN = 1.0
# Game seconds before the same button is tapped again (pop-ups animate in and out meanwhile).
RETAP_SECONDS = 0.6
# Revives a level's player accepts: the last chance comes at every fall, and one who always took it would
# never lose a level.
REVIVES_PER_LEVEL = 1
# Game seconds a video may play before the driver stops waiting for its reward.
VIDEO_SECONDS = 20.0


class LevelResult:
    def __init__(self):
        self.started = False
        self.won = False
        self.ended = False
        self.seconds = 0.0
        self.kills = 0
        self.coins = 0
        self.crystals = 0
        self.health = None
        self.area = None  # 0-based, when the log names it
        self.level = None
        self.revives = 0
        self.dodges = 0
        self.stuck = None  # why the level could not be played to its end
        self.report = None  # the last report, in the menu after a level played to its end

    def line(self, area, level):
        hp = "?" if self.health is None else str(max(0, self.health))
        return "area %d level %d %s %d s kills %d coins %d crystals %d health %s" % (
            area + 1, level + 1, "won" if self.won else "lost", round(self.seconds), self.kills, self.coins,
            self.crystals, hp)


class PopUps:
    """Which pop-up taps are due, from the analytics lines of the log and the buttons on screen."""

    def __init__(self):
        self.cards_free = True  # nothing to pick until a card pop-up opens
        self.cards_video = True
        self.video_tries = 0
        self.video_since = None  # game time a video card was tapped, until its reward comes
        self.wheel_spun = True
        self.wheel_claimed = True
        self.revives_left = REVIVES_PER_LEVEL
        self.last_tap = {}  # button path -> game time of its last tap

    def see_logs(self, logs):
        for line in logs:
            if "AbilityPopUp-Open" in line:
                self.cards_free = self.cards_video = False
                self.video_tries = 0
            elif "AbilityPopUp-FreeSelected" in line:
                self.cards_free = True
            elif "AbilityPopUp-VideoSelected" in line:
                self.cards_video = True
                self.video_since = None
            elif "Level-LastChance-Reviewed" in line:
                self.revives_left -= 1
            elif "FortuneWheel-Open" in line:
                self.wheel_spun = self.wheel_claimed = False
            elif "FortuneWheel-Spin" in line or "FortuneWheel-Respin" in line:
                self.wheel_spun = True
            elif "FortuneWheel-ClaimReward" in line:
                self.wheel_spun = self.wheel_claimed = True

    def ready(self, b, now):
        return b.interactable and now - self.last_tap.get(b.path, -1e9) >= RETAP_SECONDS

    def choose(self, rep):
        """The button to tap now, or None."""
        now = rep.time
        buttons = [b for b in rep.buttons if self.ready(b, now)]

        def label(text):
            return next((b for b in buttons if b.label.strip().lower() == text), None)

        def path_end(name):
            return next((b for b in buttons if b.path.endswith("/" + name)), None)

        # A video plays over everything: its close button comes once it may be closed.
        b = label("close")
        if b:
            return b
        # Pop-ups that only need leaving: the rate-us prompt, a leave question, the settings.
        for text in ("not now", "stay"):
            b = label(text)
            if b:
                return b
        if any(x.label.strip().lower() == "leave level" for x in rep.buttons):
            b = label("x")
            if b:
                return b
        b = path_end("Revive")
        if b and self.revives_left > 0:
            return b
        # Cards: the free one first (a card without a video button), then the first video card, then on.
        bodies = [x for x in rep.buttons if x.path.endswith("/CardBody")]
        if bodies:
            videos = [x for x in rep.buttons if x.path.endswith("/ClaimForVideo/Video")]

            def slot(path, part):
                return path[: path.rfind(part)]

            video_slots = {slot(v.path, "/ClaimForVideo/") for v in videos}
            if not self.cards_free:
                for body in bodies:
                    if slot(body.path, "/CardOrigin/") not in video_slots and self.ready(body, now):
                        return body
            if self.cards_free and not self.cards_video and self.video_tries < 3 and self.video_since is None:
                for v in videos:
                    if self.ready(v, now):
                        self.video_tries += 1
                        self.video_since = now
                        return v
        # A video card's video plays: the pop-up takes no continue until its reward comes.
        if self.video_since is not None and now - self.video_since > VIDEO_SECONDS:
            self.video_since = None
        b = label("continue")
        if b and (self.cards_free or not bodies) and self.video_since is None:
            return b
        # The wheel: spin once, then claim.
        if not self.wheel_spun:
            b = label("spin")
            if b:
                return b
        b = label("claim")
        if b:
            return b
        return None

    def tapped(self, b, now):
        self.last_tap[b.path] = now


def keys_for(vx, vy):
    """The movement keys for a direction on screen (x right, y up): d/a and w/s, camera-relative."""
    length = math.hypot(vx, vy)
    if length < 1e-6:
        return []
    vx, vy = vx / length, vy / length
    keys = []
    if vx > 0.38:
        keys.append("d")
    elif vx < -0.38:
        keys.append("a")
    if vy > 0.38:
        keys.append("w")
    elif vy < -0.38:
        keys.append("s")
    return keys


class Dodger:
    """Keeps the hero out of the danger zones: when it stands in or near one, the keys that lead out on
    the ground (sideways along the screen when it stands on the centre, as a landing circle aimed at it
    is); when the way chosen does not move it (the wall's edge), the other way."""

    STILL_SECONDS = 0.4

    def __init__(self):
        self.side = 1.0  # +1: screen-right first
        self.last = None
        self.held = False  # keys were held since the last report
        self.still = 0.0
        self.dodges = 0

    def keys(self, rep, step):
        if rep.hero is None:
            return []
        hx, hz = rep.hero[0], rep.hero[2]
        axes = rep.hero_axes or ((1.0, 0.0), (0.0, 1.0))
        push_x = push_z = 0.0
        centred = False
        for d in rep.dangers:
            reach = d.radius + MARGIN
            dx, dz = hx - d.x, hz - d.z
            dist = math.hypot(dx, dz)
            if dist >= reach:
                continue
            if dist < 0.3:
                centred = True
                continue
            weight = (reach - dist) / reach + 0.1
            push_x += dx / dist * weight
            push_z += dz / dist * weight
        threatened = centred or math.hypot(push_x, push_z) > 1e-6
        # Held keys that left the hero where it stood: the way is shut.
        blocked = self.held and math.hypot(hx - self.last[0], hz - self.last[1]) <= 0.02
        self.last = (hx, hz)
        self.held = threatened
        if not threatened:
            self.still = 0.0
            return []
        if not blocked:
            self.still = 0.0
        else:
            self.still += step
            if self.still >= self.STILL_SECONDS:
                self.side = -self.side
                self.still = 0.0
        if math.hypot(push_x, push_z) > 1e-6 and self.still < self.STILL_SECONDS / 2:
            keys = keys_for(push_x * axes[0][0] + push_z * axes[1][0], push_x * axes[0][1] + push_z * axes[1][1])
            if keys:
                return keys
        return keys_for(self.side, 0.0)


def play_level(g, rep=None, step=0.2, max_seconds=1200.0, on_report=None):
    """Plays the level now opening or running until its result screen is left for the menu; returns a
    LevelResult (its .report the last report). `rep` is the last report, when the caller has one."""
    result = LevelResult()
    popups = PopUps()
    dodger = Dodger()
    start_time = None
    end_time = None
    began = rep.time if rep else None
    while True:
        if rep is None:
            rep = g.run(step)
        if began is None:
            began = rep.time
        if on_report:
            on_report(rep)
        popups.see_logs(rep.logs)
        if rep.level is not None and result.area is None:
            result.area, result.level = rep.level
        for line in rep.logs:
            if "Level-Start" in line and not result.started:
                result.started = True
                start_time = rep.time
            elif "ADDED XP" in line and result.started and not result.ended:
                result.kills += 1
            elif "Level-LastChance-Reviewed" in line:
                result.revives += 1
            elif ("Level-Success" in line or "Level-Fail" in line) and result.started and not result.ended:
                result.ended = True
                result.won = "Level-Success" in line
                end_time = rep.time
            m = INCOME.search(line)
            if m and result.started:
                if m.group(1) == "Coins":
                    result.coins += int(m.group(2))
                else:
                    result.crystals += int(m.group(2))
        if rep.hero is not None and not result.ended:
            result.health = rep.hero[3]
        if result.ended and rep.scene == "MainMenu":
            break
        if rep.time - began > max_seconds:
            left = ", ".join("%s at %.1f,%.1f,%.1f hp %d%s" % (e.name, e.x, e.y, e.z, e.health,
                                                               "" if e.targetable else " (no target)")
                             for e in rep.enemies[:6]) or "none"
            result.stuck = "the level did not end in %d s of play (enemies left: %s)" % (max_seconds, left)
            break
        keys = [] if result.ended else dodger.keys(rep, step)
        if keys and not g.keys:
            result.dodges += 1
        g.hold_keys(keys)
        b = popups.choose(rep)
        if b is None and result.ended:
            b = next((x for x in rep.buttons if x.interactable and x.label.strip().lower() == "home"
                      and popups.ready(x, rep.time)), None)
        if b is not None:
            g.tap_button(b)
            popups.tapped(b, rep.time)
        rep = None
    g.hold_keys([])
    if start_time is not None:
        result.seconds = (end_time if end_time is not None else rep.time) - start_time
    result.report = rep
    return result
