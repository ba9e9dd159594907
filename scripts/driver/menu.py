"""Between two levels on the main menu, by taps only, as a player would: buy the cheapest talent on offer
that the coins or crystals pay for, put on a pocket item that beats what its slot holds, upgrade one
equipped item.

between_levels(g) starts on the lobby (the Battle tab) and ends there; it returns one line for each thing
it bought or changed ("talent rank 1 #1 for 150 coins", "equipped Rare armour (stat 12)", "upgraded weapon
to level 2 (price 150)"). It reads only the game's reports: buttons by object path and label, the texts on screen
(prices, levels, counters) and log lines.

    python3 scripts/driver/menu.py GAME DATA_DIR [--seed N]   one visit on a save that is past its first launch
"""

import re
import sys

# Seconds of game time that a pop-up needs to grow in or to shrink away (the pop-up base's animations).
POP_UP = 0.8
# The main menu's talents tutorial holds the screen with its hint for 3 s before it points at a talent.
TUTORIAL_HINT = 3.5
# Tabs of the tab bar, by object name.
TABS = {"battle": "LobbyButton", "heroes": "CharacterMenuButton", "talents": "TalentsButton"}
# Equipment slots in the order a player looks after them (the weapon first) and the scroll each upgrade
# takes.
SLOTS = ("Weapon", "Armour", "Ring", "Boots")
SCROLLS = {"Weapon": "WeaponScroll", "Armour": "ArmourScroll", "Ring": "AmuletScroll", "Boots": "BootsScroll"}
RARITIES = ("Common", "Uncommon", "Rare", "Epic", "Legendary")
# A super talent's place in its rank, after the rank's talents.
SUPER = 99
# Drags it takes at most to scroll the talents tree from its bottom rank to its top.
MOST_DRAGS = 12

TALENT = re.compile(r"/Rank(\d+)/(?:Talent(\d+)|(SuperTalent))$")
READY_MARK = re.compile(r"/Rank(\d+)/(?:Talent(\d+)|(SuperTalent))/ReadyToBuy/Mark$")
POCKET_ITEM = re.compile(r"/PocketItem(\d+)_(\w+)$")
TALENT_POP_UP = r"/PurchaseTalentPopUp/"
ITEM_POP_UP = r"/ItemUpgradePopUp/"


class MenuError(RuntimeError):
    """The menu did not answer a tap as it should (no menu, a pop-up that never opened or never closed)."""


# ---- reading a report -------------------------------------------------------------------------------------

def buttons(rep, pattern, usable=True):
    """Buttons whose object path matches the regular expression `pattern`; with `usable` only those a tap
    reaches now."""
    rx = re.compile(pattern)
    return [b for b in rep.buttons if rx.search(b.path) and (b.interactable or not usable)]


def button(rep, pattern, usable=True):
    found = buttons(rep, pattern, usable)
    return found[0] if found else None


def text(rep, pattern):
    """The first text on screen whose object path matches `pattern`, stripped, or None."""
    rx = re.compile(pattern)
    for t in getattr(rep, "texts", []):
        if rx.search(t.path):
            return t.text.strip()
    return None


def amount(shown):
    """The amount a counter or price shows ("150", "x3", "1.5K", "2M"), or None. A compact amount reads as
    the least it can stand for (1.5K is at least 1450): what is judged affordable by it is."""
    if shown is None:
        return None
    m = re.fullmatch(r"\s*x?(\d+(?:\.\d+)?)\s*([KMBT]?)\s*", shown)
    if not m:
        return None
    value = float(m.group(1))
    scale = {"": 1, "K": 1e3, "M": 1e6, "B": 1e9, "T": 1e12}[m.group(2)]
    if scale == 1:
        return int(value)
    rounding = 0.05 if "." in m.group(1) else 0.5  # the last digit shown was rounded half away from zero
    return int((value - rounding) * scale)


def held(rep, currency):
    """Coins or crystals as the top bar shows them ("Coins" or "Crystals"), or None."""
    return amount(text(rep, r"/%sWidget/Amount$" % currency))


def talent_key(path):
    """(rank, place) of a talent's path, place SUPER for a rank's super talent; None for other paths."""
    m = TALENT.search(path)
    if not m:
        return None
    return (int(m.group(1)), SUPER if m.group(3) else int(m.group(2)))


def describe(key, price, currency):
    rank, place = key
    what = "super talent of rank %d" % rank if place == SUPER else "talent rank %d #%d" % (rank, place)
    return "%s for %d %s" % (what, price, currency.lower())


# ---- acting ----------------------------------------------------------------------------------------------

def tap(g, b, settle=POP_UP):
    g.tap_button(b)
    return g.run(settle)


def wait(g, rep, until, seconds):
    """Runs the game until `until(report)` holds; the report then, or None after `seconds`."""
    waited = 0.0
    while not until(rep):
        if waited >= seconds:
            return None
        rep = g.run(0.2)
        waited += 0.2
    return rep


def close_pop_up(g, rep, pop_up):
    """Taps the open pop-up's close button and waits until it has gone."""
    close = button(rep, pop_up + r".*/Close$")
    if close is None:
        return rep
    rep = tap(g, close)
    after = wait(g, rep, lambda r: button(r, pop_up, usable=False) is None, 3.0)
    if after is None:
        raise MenuError("the pop-up %s did not close" % pop_up.strip("/"))
    return after


def open_tab(g, rep, tab):
    b = button(rep, r"/%s$" % TABS[tab])
    if b is None:
        raise MenuError("the tab bar offers no %s tab to tap (scene %s)" % (tab, rep.scene))
    return tap(g, b)


def to_lobby(g):
    """Runs until the main menu's tab bar takes taps (a level's result screen leads home first)."""
    rep = g.run(0.5)
    rep = wait(g, rep, lambda r: button(r, r"/%s$" % TABS["talents"]) is not None and
               button(r, r"/%s$" % TABS["battle"], usable=False) is not None, 60.0)
    if rep is None:
        raise MenuError("no main menu after 60 s (scene %s)" % g.last.scene)
    return rep


# ---- talents ---------------------------------------------------------------------------------------------

def talent_buttons(rep, usable=False):
    return [b for b in rep.buttons if talent_key(b.path) and (b.interactable or not usable)]


def ready_marks(rep):
    """Talents on screen whose ready mark ("!") shows, by (rank, place)."""
    ready = set()
    for t in getattr(rep, "texts", []):
        m = READY_MARK.search(t.path)
        if m and t.text.strip() == "!":
            ready.add((int(m.group(1)), SUPER if m.group(3) else int(m.group(2))))
    return ready


def tree_view(g, rep):
    """(x, bottom, top) in pixels of the talents tree's part of the screen, between the tab bar and the
    tab's title."""
    tabs = button(rep, r"/%s$" % TABS["talents"], usable=False)
    bottom = tabs.sy + tabs.h if tabs else 0.0
    title = next((t for t in getattr(rep, "texts", []) if t.path.endswith("/TalentsTab/TitleStrip/Title")), None)
    top = title.sy if title else g.screen[1] * 0.85
    return g.screen[0] * 0.7, bottom, top  # right of the talents' column, on the rows


def scroll_tree_by(g, rep, dy):
    """Drags the talents tree `dy` pixels up the screen (negative: down), holding still before letting go
    so that it does not glide on."""
    x, bottom, top = tree_view(g, rep)
    middle = (bottom + top) / 2.0
    start = middle - dy / 2.0
    g.down(x, start)
    g.run(0.05)
    for i in range(1, 9):
        g.move(x, start + dy * i / 8.0)
        g.run(0.05)
    g.run(0.25)
    g.up(x, start + dy)
    return g.run(0.5)


def scroll_tree(g, rep, up):
    """Scrolls the tree by most of its view: up True shows higher ranks."""
    _, bottom, top = tree_view(g, rep)
    step = (top - bottom) * 0.6
    return scroll_tree_by(g, rep, -step if up else step)


def find_offers(g, rep):
    """Scrolls the tree up from its bottom rank and collects every talent whose ready mark shows; the scan
    ends at the first rank with a regular talent on offer (nothing above it can be bought yet) or at the
    top of the tree."""
    ready = set()
    seen = None
    for _ in range(MOST_DRAGS):
        ready |= ready_marks(rep)
        if any(place != SUPER for _, place in ready):
            break
        keys = {talent_key(b.path) for b in talent_buttons(rep)}
        if keys == seen:
            break  # the drag moved nothing: the top of the tree
        seen = keys
        rep = scroll_tree(g, rep, up=True)
    return rep, sorted(ready)


def bring_into_view(g, rep, key):
    """The usable button of talent `key`, scrolling the tree to it; None when it cannot be reached."""
    for _ in range(MOST_DRAGS):
        for b in talent_buttons(rep, usable=True):
            if talent_key(b.path) == key:
                return rep, b
        listed = [b for b in talent_buttons(rep) if talent_key(b.path) == key]
        if listed:
            # On screen but cut by the tree's edge: bring its centre to the middle of the view.
            _, bottom, top = tree_view(g, rep)
            rep = scroll_tree_by(g, rep, (bottom + top) / 2.0 - (listed[0].sy + listed[0].h / 2.0))
            continue
        shown = sorted(talent_key(b.path) for b in talent_buttons(rep))
        if not shown:
            return rep, None
        rep = scroll_tree(g, rep, up=key > shown[len(shown) // 2])
    return rep, None


def price_of_open_pop_up(rep):
    """(price button, currency, price) of the open talent pop-up, or None when it offers no purchase."""
    for currency in ("Coins", "Crystals"):
        b = button(rep, TALENT_POP_UP + r".*/%sButton$" % currency)
        if b is not None:
            return b, currency, amount(b.label)
    return None


def buy_talent(g, rep):
    """Opens the talents tab and buys the cheapest talent on offer that the counters pay for. Returns the
    report and the line saying what it bought, or None."""
    rep = open_tab(g, rep, "talents")
    # A first visit after the first level runs the talents tutorial: its hint's shade takes every tap for
    # 3 s, then only the talent it points at takes taps.
    rep = wait(g, rep, lambda r: talent_buttons(r, usable=True), TUTORIAL_HINT) or rep
    rep, ready = find_offers(g, rep)
    offers = []
    for key in ready:
        rep, b = bring_into_view(g, rep, key)
        if b is None:
            continue
        rep = tap(g, b)
        price = price_of_open_pop_up(rep)
        if price is not None and price[2] is not None:
            offers.append((price[2], price[1], key))
        rep = close_pop_up(g, rep, TALENT_POP_UP)
    for price, currency, key in sorted(offers):
        have = held(rep, currency)
        if have is not None and price > have:
            continue
        rep, b = bring_into_view(g, rep, key)
        if b is None:
            continue
        rep = tap(g, b)
        offer = price_of_open_pop_up(rep)
        if offer is None:
            rep = close_pop_up(g, rep, TALENT_POP_UP)
            continue
        rep = tap(g, offer[0])
        # A purchase closes the pop-up by itself; a price the counters do not pay leaves it open.
        after = wait(g, rep, lambda r: button(r, TALENT_POP_UP, usable=False) is None, 3.0)
        if after is None:
            rep = close_pop_up(g, rep, TALENT_POP_UP)
            continue
        return after, describe(key, price, currency)
    return rep, None


# ---- items -----------------------------------------------------------------------------------------------

def item_in_pop_up(rep):
    """What the open item pop-up shows: rarity, stat, (level, maximum level), and its action buttons."""
    level = re.search(r"(\d+)\s*/\s*(\d+)", text(rep, ITEM_POP_UP + r".*/Panel/Level$") or "")
    return {
        "rarity": text(rep, ITEM_POP_UP + r".*/RarityName$"),
        "stat": amount(text(rep, ITEM_POP_UP + r".*/StatValue$")),
        "level": (int(level.group(1)), int(level.group(2))) if level else None,
        "price": amount(text(rep, ITEM_POP_UP + r".*/RequiredCurrency/Price$")),
        "upgrade": button(rep, ITEM_POP_UP + r".*/UpgradeActive$"),
        "equip": button(rep, ITEM_POP_UP + r".*/Equip$"),
    }


def open_item(g, rep, b):
    """Taps an item (a slot or a pocket item) and returns the report and what its pop-up shows, or None
    when no pop-up opened (an empty slot)."""
    rep = tap(g, b)
    if button(rep, ITEM_POP_UP + r".*/Close$") is None:
        return rep, None
    return rep, item_in_pop_up(rep)


def better(pocket, equipped):
    """Whether a player would put `pocket` on in place of `equipped` (None: an empty slot): the higher stat,
    or on equal stats the rarer item."""
    if equipped is None:
        return True
    if pocket["stat"] is not None and equipped["stat"] is not None and pocket["stat"] != equipped["stat"]:
        return pocket["stat"] > equipped["stat"]
    order = {r: i for i, r in enumerate(RARITIES)}
    return order.get(pocket["rarity"], -1) > order.get(equipped["rarity"], -1)


def slot_button(rep, category):
    return button(rep, r"/HeroDisplay/%sSlot$" % category)


def equip_better(g, rep):
    """Puts on every pocket item that beats what its slot holds, or fills an empty slot. A pair it judged
    before, unchanged since (same pocket place and level, same level in the slot), is not opened again: a
    player remembers, and each pop-up of an item whose scroll kind was never held logs an error line."""
    done = []
    looked = set()
    judged = g.__dict__.setdefault("menu_judged", set())
    while True:
        pockets = [b for b in buttons(rep, POCKET_ITEM.pattern)
                   if POCKET_ITEM.search(b.path).group(2) in SLOTS and b.path not in looked]
        if not pockets:
            return rep, done
        pocket_button = pockets[0]
        looked.add(pocket_button.path)
        category = POCKET_ITEM.search(pocket_button.path).group(2)
        equipped = None
        slot = slot_button(rep, category)
        pair = (pocket_button.path, pocket_button.label, slot.label if slot is not None else None)
        if pair in judged:
            continue
        if slot is not None and slot.label != "":  # a filled slot shows its item's level
            rep, equipped = open_item(g, rep, slot)
            if equipped is not None:
                rep = close_pop_up(g, rep, ITEM_POP_UP)
        rep, pocket = open_item(g, rep, pocket_button)
        if pocket is None:
            continue
        if pocket["equip"] is None or not better(pocket, equipped):
            judged.add(pair)
            rep = close_pop_up(g, rep, ITEM_POP_UP)
            continue
        rep = tap(g, pocket["equip"])
        rep = wait(g, rep, lambda r: button(r, ITEM_POP_UP, usable=False) is None, 3.0) or rep
        done.append("equipped %s %s (stat %s)" % (pocket["rarity"] or "?", category.lower(),
                                                  pocket["stat"] if pocket["stat"] is not None else "?"))
        looked = set()  # the pockets were laid out again: the names moved up


def scrolls_held(rep):
    """Scroll kind -> count, as the inventory's scroll widgets show them."""
    counts = {}
    for b in buttons(rep, r"/Inventory/.*/\w+Scroll$", usable=False):
        counts[b.path.rsplit("/", 1)[1]] = amount(b.label) or 0
    return counts


def upgrade_one(g, rep):
    """Upgrades one equipped item: of those whose scroll the inventory holds, the one with the lowest level
    (the weapon first among equals) whose pop-up offers an affordable upgrade."""
    scrolls = scrolls_held(rep)
    candidates = []
    for order, category in enumerate(SLOTS):
        slot = slot_button(rep, category)
        level = amount(slot.label) if slot is not None else None
        if level is not None and scrolls.get(SCROLLS[category], 0) > 0:
            candidates.append((level, order, category))
    for level, _, category in sorted(candidates):
        rep, before = open_item(g, rep, slot_button(rep, category))
        if before is None:
            continue
        if before["upgrade"] is None:
            rep = close_pop_up(g, rep, ITEM_POP_UP)
            continue
        rep = tap(g, before["upgrade"])
        after = item_in_pop_up(rep)
        rep = close_pop_up(g, rep, ITEM_POP_UP)
        old = before["level"][0] if before["level"] else level
        new = after["level"][0] if after["level"] else None
        if new is None or new <= old:
            continue  # refused: nothing was paid
        price = " (price %d)" % before["price"] if before["price"] is not None else ""
        return rep, "upgraded %s to level %d%s" % (category.lower(), new, price)
    return rep, None


# ---- the visit -------------------------------------------------------------------------------------------

def between_levels(g):
    """One visit to the main menu between two levels; returns what it bought or changed, one line each."""
    changes = []
    rep = to_lobby(g)
    rep, talent = buy_talent(g, rep)
    if talent:
        changes.append(talent)
    rep = open_tab(g, rep, "heroes")
    rep, equipped = equip_better(g, rep)
    changes.extend(equipped)
    rep, upgrade = upgrade_one(g, rep)
    if upgrade:
        changes.append(upgrade)
    rep = open_tab(g, rep, "battle")
    # A finished area offers PLAY AGAIN (its first level) where an unfinished one offers PLAY.
    if button(rep, r"/(PlayButton|RestartButton)$") is None:
        raise MenuError("back on the Battle tab, no play button to tap")
    return changes


def main(argv):
    import argparse
    import os

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from game import Game

    parser = argparse.ArgumentParser(description="One visit to the main menu between levels.")
    parser.add_argument("game")
    parser.add_argument("data_dir")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--log")
    args = parser.parse_args(argv)
    g = Game(args.game, args.data_dir, args.seed, log_path=args.log)
    try:
        for line in between_levels(g):
            print(line)
    finally:
        status = g.quit()
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
