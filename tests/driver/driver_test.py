"""The play-through driver's own logic: reading reports, choosing pop-up taps, dodging."""

import os
import shutil
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "driver"))

import game  # noqa: E402
import level  # noqa: E402

POPUP = "GamePopUps/SafeArea/CardsSelectionPopUp/Content/Panel/"


def report(*lines):
    return game.parse_report(["report 12.5000 GameScene"] + list(lines))


class ReadsReports(unittest.TestCase):
    def test_every_line_kind(self):
        rep = report(
            "log -[ANALYTICS]- Level-Start",
            "log a line with \"quotes\" and  two spaces",
            "level 1 4",
            "hero -8.00 4.10 -0.30 95 160",
            "heroscreen 540.00 645.42",
            "heroaxes 127.11 0.00 0.00 101.40",
            "enemy Enemy_Boss -0.40 0.00 24.70 900 1 530.00 1500.00",
            "danger touchdown -8.00 -0.30 1.60 540.00 640.00 203.00",
            'button %sCard1/CardOrigin/CardBody 81.00 660.50 290.00 560.00 1 "Life Drain"' % POPUP,
            'button GameHud/SafeArea/TopRow/SettingsButton 946.00 1786.00 110.00 110.00 0 ""',
            "error unknown command \"jump\": jump")
        self.assertEqual((rep.time, rep.scene, rep.level), (12.5, "GameScene", (1, 4)))
        self.assertEqual(rep.logs[1], "a line with \"quotes\" and  two spaces")
        self.assertEqual(rep.hero, (-8.0, 4.1, -0.3, 95, 160))
        self.assertEqual(rep.hero_axes, ((127.11, 0.0), (0.0, 101.4)))
        self.assertEqual(rep.enemies[0].health, 900)
        self.assertEqual((rep.dangers[0].kind, rep.dangers[0].radius), ("touchdown", 1.6))
        card = rep.button("life drain")
        self.assertEqual(card.centre, (226.0, 940.5))
        self.assertIsNone(rep.button("settings"))  # not interactable now
        self.assertEqual(rep.button("settings", interactable=False).label, "")
        self.assertEqual(len(rep.errors), 1)


class ChoosesPopUpTaps(unittest.TestCase):
    CARDS = [
        'button %sCard1/CardOrigin/CardBody 81 660 290 560 1 "Life Drain"' % POPUP,
        'button %sCard2/CardOrigin/CardBody 395 660 290 560 1 "Frost"' % POPUP,
        'button %sCard2/ClaimForVideo/Video 415 560 250 100 1 ""' % POPUP,
        'button %sContinue 310 400 460 140 1 "CONTINUE"' % POPUP,
    ]

    def test_the_free_card_then_the_first_video_card_then_continue(self):
        popups = level.PopUps()
        popups.see_logs(["-[ANALYTICS]- AbilityPopUp-Open"])
        picks = []
        for logs in ([], ["-[ANALYTICS]- AbilityPopUp-FreeSelected"], ["-[ANALYTICS]- AbilityPopUp-VideoSelected"]):
            popups.see_logs(logs)
            rep = report(*self.CARDS)
            b = popups.choose(rep)
            popups.tapped(b, rep.time)
            picks.append(b.path[len(POPUP):])
        self.assertEqual(picks, ["Card1/CardOrigin/CardBody", "Card2/ClaimForVideo/Video", "Continue"])

    def test_no_continue_while_a_video_cards_video_plays(self):
        popups = level.PopUps()
        popups.see_logs(["-[ANALYTICS]- AbilityPopUp-Open", "-[ANALYTICS]- AbilityPopUp-FreeSelected"])
        rep = report(*self.CARDS)
        popups.tapped(popups.choose(rep), rep.time)
        later = game.parse_report(["report 14.0000 GameScene"] + self.CARDS)
        self.assertIsNone(popups.choose(later))  # the pop-up would refuse it and log an error
        popups.see_logs(["-[ANALYTICS]- AbilityPopUp-VideoSelected"])
        self.assertEqual(popups.choose(later).label, "CONTINUE")

    def test_a_videos_close_comes_before_everything_and_the_settings_are_closed_not_left(self):
        popups = level.PopUps()
        rep = report('button Video/Close 300 300 400 120 1 "Close"', *self.CARDS)
        self.assertEqual(popups.choose(rep).path, "Video/Close")
        rep = report('button Settings/Panel/Home 200 300 560 140 1 "LEAVE LEVEL"',
                     'button Settings/Panel/Close 900 1500 110 110 1 "X"')
        self.assertEqual(popups.choose(rep).path, "Settings/Panel/Close")

    def test_the_wheel_is_spun_once_then_claimed(self):
        popups = level.PopUps()
        popups.see_logs(["-[ANALYTICS]- FortuneWheel-Open"])
        wheel = ['button W/Spin 300 200 480 160 1 "SPIN"', 'button W/Claim 100 200 420 150 1 "CLAIM"']
        self.assertEqual(popups.choose(report(*wheel)).label, "SPIN")
        popups.see_logs(["-[ANALYTICS]- FortuneWheel-Spin"])
        self.assertEqual(popups.choose(report(*wheel)).label, "CLAIM")

    def test_one_revive_a_level_then_the_last_chance_runs_out(self):
        popups = level.PopUps()
        rep = report('button P/Revive 260 600 560 160 1 ""')
        self.assertEqual(popups.choose(rep).path, "P/Revive")
        popups.see_logs(["-[ANALYTICS]- Level-LastChance-Reviewed"])
        self.assertIsNone(popups.choose(rep))

    def test_a_button_just_tapped_waits_before_the_next_tap(self):
        popups = level.PopUps()
        rep = report('button P/Revive 260 600 560 160 1 ""')
        popups.tapped(popups.choose(rep), rep.time)
        self.assertIsNone(popups.choose(rep))
        later = game.parse_report(["report 13.5000 GameScene", 'button P/Revive 260 600 560 160 1 ""'])
        self.assertEqual(popups.choose(later).path, "P/Revive")


class Dodges(unittest.TestCase):
    AXES = "heroaxes 127.00 0.00 0.00 101.00"

    def keys(self, dodger, hero_x, *dangers):
        rep = report("hero %.2f 4.10 -0.30 100 100" % hero_x, "heroscreen 540 640", self.AXES, *dangers)
        return dodger.keys(rep, 0.2)

    def test_out_of_a_zone_beside_it_and_sideways_from_one_aimed_at_the_hero(self):
        cases = [
            # hero x, danger line, keys
            (-8.0, "danger blast -6.00 -0.30 2.20 0 0 0", ["a"]),  # the zone is to its right: go left
            (-8.0, "danger touchdown -10.50 -0.30 1.60 0 0 0", ["d"]),
            (-8.0, "danger touchdown -8.00 -0.30 1.60 0 0 0", ["d"]),  # on the centre: sideways
            (-8.0, "danger mark 0.00 -0.30 3.00 0 0 0", []),  # far away: stand and shoot
        ]
        for hero_x, danger, keys in cases:
            with self.subTest(danger=danger):
                self.assertEqual(self.keys(level.Dodger(), hero_x, danger), keys)

    def test_the_other_way_when_the_wall_stops_the_hero(self):
        dodger = level.Dodger()
        centred = "danger touchdown 11.58 -0.30 1.60 0 0 0"
        seen = [self.keys(dodger, 11.58, centred) for _ in range(4)]
        self.assertEqual(seen[0], ["d"])
        self.assertEqual(seen[-1], ["a"])


class TalksToTheGame(unittest.TestCase):
    """Game against stand-in processes: one that answers like the game, one that hangs, one that dies."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="driver-test-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def stand_in(self, body):
        path = os.path.join(self.folder, "game")
        with open(path, "w") as f:
            f.write("#!/usr/bin/env python3\nimport sys\n" + body)
        os.chmod(path, stat.S_IRWXU)
        return game.Game(path, self.folder, 3, hang_seconds=2)

    def test_commands_go_with_the_run_and_the_report_comes_back(self):
        g = self.stand_in(
            "seen = []\n"
            "for line in sys.stdin:\n"
            "    seen.append(line.split()[0])\n"
            "    if line.startswith('run'):\n"
            "        print('report 0.2000 GameScene'); print('log ' + ' '.join(seen)); print('end', flush=True)\n"
            "        seen = []\n")
        g.tap(10, 20)
        g.hold_keys(["d"])
        self.assertEqual(g.run(0.2).logs, ["tap key run"])
        g.hold_keys([])
        self.assertEqual(g.run(0.2).logs, ["key run"])
        self.assertEqual(g.quit(), 0)

    def test_a_game_that_hangs_or_dies_ends_the_wait(self):
        for body, why in (("import time\ntime.sleep(30)\n", "hangs"), ("sys.exit(3)\n", "exit 3")):
            with self.subTest(why=why):
                g = self.stand_in(body)
                with self.assertRaises(game.GameEnded) as raised:
                    g.run(0.2)
                self.assertIn(why, str(raised.exception))
                g.proc.kill()
                g.quit()


if __name__ == "__main__":
    unittest.main()
