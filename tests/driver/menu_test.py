"""The driver's menu visit, its own logic: reading counters, prices and ready marks, judging items."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "driver"))

import game  # noqa: E402
import menu  # noqa: E402

TREE = "TalentsTabCanvas/SafeArea/TalentsTabArea/TalentsTab/Viewport/Content/"


def report(*lines):
    return game.parse_report(["report 3.0000 MainMenu"] + list(lines))


class ReadsTheMenu(unittest.TestCase):
    def test_amounts_as_counters_and_prices_show_them(self):
        # A compact amount reads as the least it can stand for, so what it judges affordable is.
        for shown, expected in (("150", 150), ("100 ", 100), ("x3", 3), ("0", 0), ("1.5K", 1450),
                                ("12K", 11500), ("2M", 1500000), ("", None), ("UPGRADE", None), (None, None)):
            self.assertEqual(menu.amount(shown), expected, shown)

    def test_ready_marks_and_talent_places(self):
        rep = report(
            'button %sRank1/Talent1 212.00 305.00 188.00 188.00 1 "+10"' % TREE,
            'button %sRank2/SuperTalent 681.00 1805.00 188.00 188.00 0 ""' % TREE,
            'text %sRank1/Talent1/ReadyToBuy/Mark 355.00 448.00 40.00 40.00 "!"' % TREE,
            'text %sRank2/SuperTalent/ReadyToBuy/Mark 824.00 1948.00 40.00 40.00 "!"' % TREE,
            'text %sRank2/Talent3/Income 212.00 1805.00 188.00 40.00 "+20"' % TREE,
            'text MainMenuBars/SafeArea/TopMenuPanel/CoinsWidget/Amount 468.00 1800.00 170.00 90.00 "1.2K"')
        self.assertEqual(menu.ready_marks(rep), {(1, 1), (2, menu.SUPER)})
        self.assertEqual([menu.talent_key(b.path) for b in menu.talent_buttons(rep)], [(1, 1), (2, menu.SUPER)])
        self.assertEqual([menu.talent_key(b.path) for b in menu.talent_buttons(rep, usable=True)], [(1, 1)])
        self.assertEqual(menu.held(rep, "Coins"), 1150)
        self.assertIsNone(menu.held(rep, "Crystals"))

    def test_a_better_item_is_the_higher_stat_then_the_rarer(self):
        common20 = {"rarity": "Common", "stat": 20}
        for pocket, equipped, better in (
                (common20, None, True),  # an empty slot
                ({"rarity": "Common", "stat": 24}, {"rarity": "Epic", "stat": 20}, True),
                ({"rarity": "Epic", "stat": 18}, common20, False),
                ({"rarity": "Rare", "stat": 20}, common20, True),
                (common20, common20, False),
                ({"rarity": None, "stat": None}, common20, False)):
            self.assertEqual(menu.better(pocket, equipped), better, (pocket, equipped))


if __name__ == "__main__":
    unittest.main()
