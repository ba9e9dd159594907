#!/usr/bin/env bash
# scripts/difficulty-curve on a small play-through: lost attempts at a level count (also when another level
# came between) until it is won, a replay after the win does not, a level never won says so, other and
# malformed lines are skipped, and the plot is a PNG of the expected size.
#   tests/scripts/difficulty-curve-test.sh SCRIPT
set -euo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat >"$work/run.txt" <<'LINES'
area 1 level 1 won 62 s kills 17 coins 70 crystals 1 health 100
area 1 level 2 lost 40 s kills 10 coins 30 crystals 0 health 0
area 1 level 2 won 80.4 s kills 19 coins 110 crystals 1 health ?
area 2 level 1 lost 50 s kills 12 coins 30 crystals 0 health 0
area 2 level 2 lost 99 s kills 27 coins 90 crystals 3 health 0
area 2 level 1 lost 55 s kills 14 coins 30 crystals 0 health 0
area 2 level 1 won 90 s kills 28 coins 290 crystals 3 health 61
area 1 level 1 won 30 s kills 9 coins 70 crystals 1 health 100
area 2 level 3 won about a minute
played 8 levels: won 4 lost 4, 546 s, kills 156
LINES

"$script" "$work/run.txt" --markdown >"$work/table.md" 2>"$work/stderr"
expect_row() { grep -qxF -- "$1" "$work/table.md" || { cat "$work/table.md"; fail "no row '$1'"; }; }
expect_row "| 1 | 1 | 1 | won | 62 | 17 | 100 |"
expect_row "| 1 | 2 | 2 | lost | 40, 80 | 19 | ? |"
expect_row "| 2 | 1 | 3 | lost | 50, 55, 90 | 28 | 61 |"
expect_row "| 2 | 2 | 1 (never won) | lost | 99 | 27 | 0 |"
grep -q "4 levels, 7 attempts: 1 won on the first try, 2 after retries, 1 never won" "$work/table.md" ||
    fail "summary line: $(tail -1 "$work/table.md")"
grep -q "malformed level line" "$work/stderr" || fail "the malformed line was not reported"
[ ! -e "$work/docs" ] || fail "--markdown alone drew a plot"

"$script" "$work/run.txt" --png "$work/plot/curve.png" >"$work/none.md" 2>/dev/null
[ ! -s "$work/none.md" ] || fail "--png alone printed the table"
# The PNG signature, then IHDR's width and height (big-endian) at bytes 16..23.
[ "$(head -c 8 "$work/plot/curve.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG"
size="$(od -An -tu1 -j16 -N8 "$work/plot/curve.png" | tr -s ' ')"
[ "$size" = " 0 0 3 192 0 0 2 8" ] || fail "plot size bytes:$size (want 960x520)"

printf 'played 0 levels\n' >"$work/empty.txt"
if "$script" "$work/empty.txt" --markdown >/dev/null 2>&1; then fail "no level line gave success"; fi
if "$script" "$work/missing.txt" --markdown >/dev/null 2>&1; then fail "a missing file gave success"; fi
echo "PASS"
